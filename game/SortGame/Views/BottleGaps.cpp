/*
 * Keeps a bottle's slot markers as weak references, placing each new one by the number already
 * held.
 */
#include "game/SortGame/Views/BottleGaps.h"

#include "engine/objects/GameObject.h"

namespace Game {

void GapsRoot::AddGap(BottleGap& gap) {
  engine::Transform& transform = gap.GetTransform();
  transform.SetParent(&GetTransform(), false);
  const engine::Vector3 own = GetTransform().LocalPosition();
  // The count before the push is the new slot's index: at scale 0.95 the third marker gets z 1.9.
  transform.SetLocalPosition({own.x, own.y, gapScale_ * static_cast<float>(gaps_.size())});
  transform.SetLocalScale({gapScale_, gapScale_, gapScale_});
  gaps_.push_back(engine::MakeWeak(&gap));
}

BottleGap* GapsRoot::Gap(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return gaps_[static_cast<std::size_t>(index)].Get();
}

}  // namespace Game
