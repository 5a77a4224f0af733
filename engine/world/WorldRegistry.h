#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/objects/GameObject.h"

namespace engine {

class World;

// The live (active and enabled) components of one kind in each world, in the order they came alive.
// Components add themselves in OnEnable and remove themselves in OnDisable, so queries over the list never
// see an inactive object or a disabled component.
template <class T>
class WorldRegistry {
 public:
  static void Add(T& item) { Lists()[&item.GetGameObject().GetWorld()].push_back(&item); }

  static void Remove(T& item) {
    auto& lists = Lists();
    auto it = lists.find(&item.GetGameObject().GetWorld());
    if (it == lists.end()) return;
    std::erase(it->second, &item);
    if (it->second.empty()) lists.erase(it);
  }

  static const std::vector<T*>& In(const World& world) {
    static const std::vector<T*> none;
    const auto& lists = Lists();
    auto it = lists.find(&world);
    return it == lists.end() ? none : it->second;
  }

 private:
  static std::unordered_map<const World*, std::vector<T*>>& Lists() {
    static std::unordered_map<const World*, std::vector<T*>> lists;
    return lists;
  }
};

}  // namespace engine
