#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Object.h"

namespace Game::Shapes {

// Scene objects held without owning them, in order; one destroyed since counts as none.
template <class T>
class WeakList {
 public:
  void Assign(const std::vector<T*>& items) {
    items_.clear();
    for (T* item : items) items_.push_back(engine::MakeWeak(item));
  }
  std::vector<T*> Live() const {
    std::vector<T*> live;
    live.reserve(items_.size());
    for (const auto& item : items_) {
      if (T* alive = item.Get()) live.push_back(alive);
    }
    return live;
  }
  void Remove(const T* item) {
    std::erase_if(items_, [item](const engine::WeakRef<T>& held) { return held.Get() == item || !held; });
  }

 private:
  std::vector<engine::WeakRef<T>> items_;
};

}  // namespace Game::Shapes
