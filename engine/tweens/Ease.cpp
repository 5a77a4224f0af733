/*
 * Turns linear progress into eased progress and converts curves to and from their names. Evaluate
 * picks a formula by enumerator, using the helpers for the longer ones. The name functions treat
 * the enumerator's numeric value as an index into one table, so the table and the enum must keep
 * the same order.
 */
#include "engine/tweens/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four arcs of one parabola. As n equals d squared, neighbouring arcs meet at 1: at t = 1/d the
// first gives n/d^2 = 1, and the second gives 0.25 + 0.75 there. At t = 0.5 the second arc gives
// about 0.0156 + 0.75 = 0.7656.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The in, out and in-out forms of a power curve t^n (multiplied out: these run for every tween each frame).
float Power(float t, int n) {
  float result = t;
  for (int i = 1; i < n; ++i) result *= t;
  return result;
}
float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1 - Power(1 - t, n); }
float InOutPower(float t, int n) {
  // The factor 2^(n-1) brings the first half to exactly 0.5 at the middle, where the second half
  // starts: for n = 3, 4 * 0.125 = 0.5.
  return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2;
}

float InElastic(float t) {
  // The ends are pinned because the formula only comes near them: at t = 0 it would give about
  // -0.0005.
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}
float OutElastic(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}
float InOutElastic(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  // At t = 0.5 this sine is -1, so both halves below give 0.5 and join without a jump.
  const float s = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
  return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * s) / 2 : (std::pow(2.0f, -20 * t + 10) * s) / 2 + 1;
}

float InExpo(float t) { return t <= 0 ? 0.0f : std::pow(2.0f, 10 * t - 10); }
// Without the check the curve would stop at 1 - 2^-10, about 0.999, and the value would not quite
// reach its end.
float OutExpo(float t) { return t >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t); }
float InOutExpo(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
}

// The clamp to 0 keeps the square root from returning NaN when t lies slightly outside the range.
float InCirc(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
float OutCirc(float t) { return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1))); }
float InOutCirc(float t) {
  return t < 0.5f ? (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t))) / 2
                  : (std::sqrt(std::max(0.0f, 1 - (-2 * t + 2) * (-2 * t + 2))) + 1) / 2;
}

// Equals t^2 * ((kBack + 1) * t - kBack), so it stays below 0 until t is kBack / (kBack + 1),
// about 0.63.
float InBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
float OutBack(float t) {
  const float u = t - 1;
  return 1 + (kBack + 1) * u * u * u + kBack * u * u;
}
float InOutBack(float t) {
  if (t < 0.5f) return (4 * t * t * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2;
  const float u = 2 * t - 2;
  return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
}

// Must list the names in the order of the Ease enumerators: OutQuad, for instance, is 5 in both. A
// new curve needs its entry at the same position here, a larger array size and a case in Evaluate.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InSine",     "OutSine",      "InOutSine",  "InQuad",    "OutQuad",     "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",    "OutQuart",  "InOutQuart",  "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",       "OutExpo",    "InOutExpo", "InCirc",      "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic",   "InOutElastic", "InBack",  "OutBack",     "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce",
};

}  // namespace

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return OutExpo(t);
    case Ease::InOutExpo: return InOutExpo(t);
    case Ease::InCirc: return InCirc(t);
    case Ease::OutCirc: return OutCirc(t);
    case Ease::InOutCirc: return InOutCirc(t);
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOutElastic(t);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return OutBack(t);
    case Ease::InOutBack: return InOutBack(t);
    // The in form is the out form reversed in both time and value: at 0.25 it gives 1 -
    // OutBounce(0.75), about 0.0273.
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only when ease holds a value that is no enumerator; progress then stays linear.
  return t;
}

// The index is not checked, so ease has to be one of the enumerators.
std::string_view EaseName(Ease ease) { return kNames[static_cast<std::size_t>(ease)]; }

// Compares whole names with case, so "outback" finds nothing.
std::optional<Ease> ParseEase(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

}  // namespace engine
