#pragma once

#include "engine/math/Vector.h"

namespace Corvath::Utils {

struct VectorExtensions {
  // A uniform value between range.x and range.y.
  static float FromRange(engine::Vector2 range);
  // The centre of the circle through three points.
  static engine::Vector3 Circumcenter(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);
  // Each coordinate to the nearest multiple of step, halves to the even multiple.
  static engine::Vector3 Round(engine::Vector3 vector, int step);
  static engine::Vector3 RoundToIntValues(engine::Vector3 vector);
  static engine::Vector3 WithZeroHeight(engine::Vector3 vector) { return {vector.x, 0.0f, vector.z}; }
};

}  // namespace Corvath::Utils
