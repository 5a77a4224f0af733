#include "engine/tweens/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Hermite(const CurveKeyframe& a, const CurveKeyframe& b, float time) {
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
         (s3 - s2) * span * b.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<CurveKeyframe> keys) : AnimationCurve(std::vector<CurveKeyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<CurveKeyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKeyframe& a, const CurveKeyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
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
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const CurveKeyframe& k) { return t < k.time; });
  return Hermite(*(next - 1), *next, time);
}

float AnimationCurve::EvaluateNormalized(float t) const {
  if (keys_.empty()) return t;
  const float first = keys_.front().time;
  return Evaluate(first + t * (keys_.back().time - first));
}

}  // namespace engine
