#pragma once

#include <initializer_list>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// One key of a curve: its value at a time and the slopes coming in and going out.
struct CurveKeyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

// A curve through keyframes, evaluated piecewise by cubic Hermite interpolation. Outside its keys it holds
// the first or last value. An infinite tangent makes the segment a step.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<CurveKeyframe> keys);
  explicit AnimationCurve(std::vector<CurveKeyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Flat at both ends: smooth start and stop.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  void AddKey(CurveKeyframe key);
  const std::vector<CurveKeyframe>& Keys() const { return keys_; }
  float Evaluate(float time) const;
  // Evaluates at the fraction t of the span from the first key to the last (how tweens use a curve).
  float EvaluateNormalized(float t) const;

 private:
  std::vector<CurveKeyframe> keys_;  // sorted by time
};

// A curve as templates and settings write it: an array of keys {"time", "value", "inTangent", "outTangent"};
// missing tangents are 0 and a tangent of "inf" or "-inf" makes a step.
void from_json(const nlohmann::json& json, AnimationCurve& value);

}  // namespace engine
