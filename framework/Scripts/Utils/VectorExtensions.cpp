/*
 * Small vector calculations without state of their own; only FromRange depends on something
 * outside its arguments, the shared random source.
 */
#include "framework/Scripts/Utils/VectorExtensions.h"

#include <cmath>

#include "engine/math/Random.h"

namespace Corvath::Utils {

// nearbyint rounds halves to even in the default rounding mode, which nothing in the program changes.

float VectorExtensions::FromRange(engine::Vector2 range) {
  return range.x + (range.y - range.x) * engine::Random::Shared().Value();
}

// Works relative to a, then adds a back. For (0,0,0), (2,0,0), (0,2,0) the normal is (0,0,4), the
// denominator 32 and the sum (32,32,0), giving (1,1,0). The points must not lie on one line, as
// the denominator is then zero.
engine::Vector3 VectorExtensions::Circumcenter(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c) {
  const engine::Vector3 ab = b - a;
  const engine::Vector3 ac = c - a;
  const engine::Vector3 normal = engine::Vector3::Cross(ab, ac);
  const float denominator = 2.0f * engine::Vector3::Dot(normal, normal);
  const engine::Vector3 toCentre = (engine::Vector3::Cross(normal, ab) * engine::Vector3::Dot(ac, ac) +
                                    engine::Vector3::Cross(ac, normal) * engine::Vector3::Dot(ab, ab)) /
                                   denominator;
  return a + toCentre;
}

engine::Vector3 VectorExtensions::Round(engine::Vector3 vector, int step) {
  // The step must not be zero. With step 5, 12.5 becomes 2.5, then 2, then 10, while 17.5 becomes
  // 3.5, then 4, then 20.
  const auto size = static_cast<float>(step);
  return {std::nearbyint(vector.x / size) * size, std::nearbyint(vector.y / size) * size,
          std::nearbyint(vector.z / size) * size};
}

engine::Vector3 VectorExtensions::RoundToIntValues(engine::Vector3 vector) { return Round(vector, 1); }

}  // namespace Corvath::Utils
