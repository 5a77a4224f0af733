#pragma once

#include <ranges>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "framework/Scripts/Utils/EnumerableExtensions.h"

namespace Corvath::Tools {

struct Extensions {
  // A shuffled copy; the input keeps its order.
  template <std::ranges::input_range Sequence>
  static auto Shuffle(Sequence&& sequence) {
    return Utils::EnumerableExtensions::Shuffle(std::forward<Sequence>(sequence));
  }

  // The direction's part in the plane of a unit normal.
  static engine::Vector3 ProjectOnContactPlane(engine::Vector3 direction, engine::Vector3 normal) {
    return direction - normal * engine::Vector3::Dot(direction, normal);
  }
};

}  // namespace Corvath::Tools
