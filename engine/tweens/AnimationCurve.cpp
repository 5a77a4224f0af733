/*
 * Builds keyframe curves and samples them. The vector constructor sorts the keys by time and
 * AddKey inserts in order, which lets Evaluate binary search for the two keys around a time and
 * pass them to Hermite. JSON goes through the same constructor, so its keys may come in any order.
 */
#include "engine/tweens/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

float Hermite(const CurveKeyframe& a, const CurveKeyframe& b, float time) {
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  // An infinite tangent on either side of the segment is enough to hold a's value; in the
  // polynomial below it would give infinities or NaN.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Tangents are slopes per unit of time, so they are scaled by span to fit s, which runs from 0
  // to 1.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
         (s3 - s2) * span * b.inTangent;
}

float TangentOf(const nlohmann::json& key, const char* name) {
  if (!key.contains(name)) return 0;
  const nlohmann::json& tangent = key.at(name);
  if (tangent.is_string()) {
    const auto text = tangent.get<std::string>();
    if (text == "inf") return std::numeric_limits<float>::infinity();
    if (text == "-inf") return -std::numeric_limits<float>::infinity();
    throw nlohmann::json::type_error::create(302, "a tangent must be a number, \"inf\" or \"-inf\"", &tangent);
  }
  return tangent.get<float>();
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<CurveKeyframe> keys) : AnimationCurve(std::vector<CurveKeyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<CurveKeyframe> keys) : keys_(std::move(keys)) {
  // A stable sort keeps keys of equal time in the order given, and AddKey, inserting after its
  // equals, follows the same rule.
  std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKeyframe& a, const CurveKeyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero, so the slope is then 0.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve{{t0, v0, 0, slope}, {t1, v1, slope, 0}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve{{t0, v0, 0, 0}, {t1, v1, 0, 0}};
}

void AnimationCurve::AddKey(CurveKeyframe key) {
  const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                   [](float time, const CurveKeyframe& k) { return time < k.time; });
  keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // With time strictly between the first and last keys, the search stops after the first key and
  // before the end, so both neighbours exist. A time exactly on an inner key starts the segment
  // that leaves it.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const CurveKeyframe& k) { return t < k.time; });
  return Hermite(*(next - 1), *next, time);
}

float AnimationCurve::EvaluateNormalized(float t) const {
  // An empty curve passes t through unchanged here, whereas Evaluate gives 0.
  if (keys_.empty()) return t;
  const float first = keys_.front().time;
  return Evaluate(first + t * (keys_.back().time - first));
}

void from_json(const nlohmann::json& json, AnimationCurve& value) {
  if (!json.is_array()) throw nlohmann::json::type_error::create(302, "a curve must be an array of keys", &json);
  std::vector<CurveKeyframe> keys;
  keys.reserve(json.size());
  for (const nlohmann::json& key : json) {
    if (!key.is_object()) throw nlohmann::json::type_error::create(302, "a curve key must be an object", &key);
    keys.push_back({key.at("time").get<float>(), key.at("value").get<float>(), TangentOf(key, "inTangent"),
                    TangentOf(key, "outTangent")});
  }
  // Assigned only after all keys have parsed, so a throw leaves value untouched.
  value = AnimationCurve(std::move(keys));
}

}  // namespace engine
