/*
 * Gives tweens one set of static operations for every type they animate, so that Tweener needs no
 * case per type. The general template relies on the type's own operators and Magnitude, and the
 * specializations serve types that are handled differently. A change is a signed difference, which
 * At scales and adds to the start.
 */
#pragma once

#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// The arithmetic a tween needs of the values it animates: sums, differences, start + change * t, and the
// length of a change (for speed-based tweens).
template <class T>
struct TweenValue {
  static T Add(T a, T b) { return a + b; }
  static T Subtract(T a, T b) { return a - b; }
  static T At(T start, T change, float t) { return start + change * t; }
  static float Length(T change) { return change.Magnitude(); }
};

template <>
struct TweenValue<float> {
  static float Add(float a, float b) { return a + b; }
  static float Subtract(float a, float b) { return a - b; }
  static float At(float start, float change, float t) { return start + change * t; }
  static float Length(float change) { return std::fabs(change); }
};

template <>
struct TweenValue<int> {
  static int Add(int a, int b) { return a + b; }
  static int Subtract(int a, int b) { return a - b; }
  // Computed in double and rounded, halves away from zero: 0 to 10 at t = 0.25 is 2.5 and gives 3,
  // where a plain cast would give 2.
  static int At(int start, int change, float t) {
    return static_cast<int>(std::lround(static_cast<double>(start) + static_cast<double>(change) * t));
  }
  static float Length(int change) { return static_cast<float>(std::abs(change)); }
};

template <>
struct TweenValue<Color> {
  static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
  static Color Subtract(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
  static Color At(Color start, Color change, float t) {
    return {start.r + change.r * t, start.g + change.g * t, start.b + change.b * t, start.a + change.a * t};
  }
  // Alpha weighs as much as a colour channel: a pure fade from 1 to 0 has length 1.
  static float Length(Color change) {
    return std::sqrt(change.r * change.r + change.g * change.g + change.b * change.b + change.a * change.a);
  }
};

}  // namespace engine
