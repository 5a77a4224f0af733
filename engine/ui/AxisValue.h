#pragma once

#include "engine/math/Vector.h"

namespace engine {

// The x (axis 0) or y (axis 1) of a vector, for code that runs the same way along both axes.
inline float& AxisValue(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float AxisValue(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace engine
