#pragma once

#include "engine/math/Vector.h"

namespace engine {

// A unit rotation. Euler angles are in degrees, applied Z, then X, then Y (the usual order of the engine
// this replaces), so Euler(0, 0, a) is a plain rotation in the screen plane.
struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
  static Quaternion Euler(Vector3 degrees);
  static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
  static Quaternion AngleAxis(float degrees, Vector3 axis);

  Vector3 EulerAngles() const;  // each in [0, 360)
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
  Quaternion Normalized() const;

  Quaternion operator*(const Quaternion& o) const;
  Vector3 operator*(Vector3 v) const;
  bool operator==(const Quaternion&) const = default;
};

bool ApproximatelyEqual(const Quaternion& a, const Quaternion& b, float epsilon = 1e-4f);

}  // namespace engine
