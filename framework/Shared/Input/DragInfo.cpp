/*
 * Computes the signed angle behind a drag's rotation queries and renders drags and vectors as text
 * with two decimals.
 */
#include "framework/Shared/Input/DragInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace VelloricGames::Input {

float DragInfo::SignedAngle(engine::Vector2 from, engine::Vector2 to) {
  const double lengths = static_cast<double>(from.Magnitude()) * to.Magnitude();
  // A zero-length vector has no direction, so it yields 0 instead of a division by zero.
  if (lengths < 1e-15) return 0;
  const double dot = static_cast<double>(from.x) * to.x + static_cast<double>(from.y) * to.y;
  // Rounding can push the quotient just past 1, where acos returns NaN; the clamp prevents that.
  const double degrees = std::acos(std::clamp(dot / lengths, -1.0, 1.0)) * 180.0 / std::numbers::pi;
  // acos gives only 0 to 180, so the cross product supplies the sign: from (10, 0) to (0, 10) it
  // is 100, giving +90; swapped, -90.
  const double cross = static_cast<double>(from.x) * to.y - static_cast<double>(from.y) * to.x;
  return static_cast<float>(cross < 0 ? -degrees : degrees);
}

std::string DragInfo::ToString() const {
  return "(DragInfo) start position: " + VectorText(start_) + ", " + "previous position: " + VectorText(previous_) +
         ", " + "current position: " + VectorText(current_) + ", " + "delta: " + VectorText(delta_) + ", " +
         "overall delta: " + VectorText(OverallDelta());
}

std::string VectorText(engine::Vector2 value) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(value.x), static_cast<double>(value.y));
  return text;
}

}  // namespace VelloricGames::Input
