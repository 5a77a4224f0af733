/*
 * Keeps an axis-aligned box as a centre and half sizes, and grows it by rebuilding it from its
 * minimum and maximum corners. Enclosing and both Encapsulate overloads end up in the single-point
 * version.
 */
#pragma once

#include <algorithm>
#include <span>

#include "engine/math/Vector.h"

namespace engine {

// An axis-aligned box in world space.
struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size

  Bounds() = default;
  // Takes the full size and stores half of it.
  Bounds(Vector3 centerValue, Vector3 size) : center(centerValue), extents(size * 0.5f) {}

  static Bounds FromMinMax(Vector3 min, Vector3 max) { return Bounds((min + max) * 0.5f, max - min); }
  // The smallest box holding every point; zero bounds at the origin for none.
  static Bounds Enclosing(std::span<const Vector3> points);

  Vector3 Size() const { return extents * 2.0f; }
  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }

  void Encapsulate(Vector3 point);
  void Encapsulate(const Bounds& other);
  bool Contains(Vector3 point) const;
  bool operator==(const Bounds&) const = default;
};

inline Bounds Bounds::Enclosing(std::span<const Vector3> points) {
  if (points.empty()) return {};
  // Starts at the first point rather than at a default box, which would wrongly draw the origin
  // in.
  Bounds bounds(points.front(), Vector3::Zero());
  for (const Vector3& point : points.subspan(1)) bounds.Encapsulate(point);
  return bounds;
}

// For example, a box from 0 to 2 on x that takes in x = 5 gets centre 2.5 and extent 2.5.
inline void Bounds::Encapsulate(Vector3 point) {
  const Vector3 min = Min();
  const Vector3 max = Max();
  *this = FromMinMax({std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)},
                     {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)});
}

// Two opposite corners are enough, because both boxes are axis-aligned.
inline void Bounds::Encapsulate(const Bounds& other) {
  Encapsulate(other.Min());
  Encapsulate(other.Max());
}

// Points on the faces count as inside.
inline bool Bounds::Contains(Vector3 point) const {
  const Vector3 min = Min();
  const Vector3 max = Max();
  return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
         point.z <= max.z;
}

}  // namespace engine
