/*
 * Builds, combines and applies rotations held as quaternions. Euler() multiplies three AngleAxis()
 * results, and EulerAngles() reads angles back from the components. Rotating a vector and
 * comparing assume unit length, which Normalized() restores.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  // fmod keeps the sign, so -90 becomes 270 above; a tiny negative angle would land just under 360
  // and is snapped to 0 here.
  if (wrapped >= 360.0f - 1e-4f) wrapped = 0;
  return wrapped;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 n = axis.Normalized();
  // Quaternions store half the angle: 90 degrees about Z gives z = w = 0.7071.
  const float half = degrees * kDegToRad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 degrees) {
  const Quaternion qx = AngleAxis(degrees.x, {1, 0, 0});
  const Quaternion qy = AngleAxis(degrees.y, {0, 1, 0});
  const Quaternion qz = AngleAxis(degrees.z, {0, 0, 1});
  // The right-hand factor acts first, so the order is Z, X, Y.
  return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const {
  // Inverse of Euler(): rotation = Ry * Rx * Rz.
  const float sinX = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
  float ex, ey, ez;
  if (std::fabs(sinX) > 0.9999f) {
    ex = std::copysign(90.0f, sinX);
    ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRadToDeg;
    ez = 0;
  } else {
    ex = std::asin(sinX) * kRadToDeg;
    // Both atan2 arguments carry the cosine of X as a factor; it is positive in this branch and
    // cancels out.
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRadToDeg;
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRadToDeg;
  }
  return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

Quaternion Quaternion::Normalized() const {
  const float m = std::sqrt(x * x + y * y + z * z + w * w);
  // Avoids dividing by a length near zero.
  if (m < 1e-12f) return Identity();
  return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y,
          w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w,
          w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  const Vector3 u{x, y, z};
  // Rotates without building a matrix. For 90 degrees about Z and v = (1, 0, 0), t is (0, 1.414,
  // 0), and the sum is (1, 0, 0) + (0, 1, 0) + (-1, 0, 0) = (0, 1, 0).
  const Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

bool ApproximatelyEqual(const Quaternion& a, const Quaternion& b, float epsilon) {
  // q and -q are the same rotation.
  const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // For unit inputs the absolute dot is the cosine of half the angle between them, so the default
  // epsilon accepts about 1.6 degrees.
  return std::fabs(std::fabs(dot) - 1.0f) <= epsilon;
}

}  // namespace engine
