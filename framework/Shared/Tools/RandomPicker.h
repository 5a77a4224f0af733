#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "framework/Shared/Tools/WeightedMap.h"

namespace Corvath::Tools {

// Draws from a weighted map, skipping excluded items.
template <class T>
class RandomPicker {
 public:
  explicit RandomPicker(WeightedMap<T>& map) : map_(&map) {}

  void Exclude(const T& item) { excluded_.push_back(item); }
  void Reset() { excluded_.clear(); }

  // nullopt when no item with a positive weight is left to draw, instead of drawing for ever.
  std::optional<T> Get() {
    const bool anyLeft = std::ranges::any_of(map_->GetTuples(), [&](const auto& pair) {
      return pair.second > 0 && std::ranges::find(excluded_, pair.first) == excluded_.end();
    });
    if (!anyLeft) return std::nullopt;
    while (true) {
      T item = map_->Get();
      if (std::ranges::find(excluded_, item) == excluded_.end()) return item;
    }
  }

 private:
  WeightedMap<T>* map_;
  std::vector<T> excluded_;
};

}  // namespace Corvath::Tools
