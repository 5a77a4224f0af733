/*
 * Swaps the level area under this object and announces each new one, keeping only a weak reference
 * to it.
 */
#include "game/Shared/LevelAreas/LevelAreaParent.h"

#include <stdexcept>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"

namespace Game {

void LevelAreaParent::SetLevel(const std::shared_ptr<Level>& level) {
  // The old area goes first, so if a later step throws, no area is in place.
  CleanUp();
  engine::GameObject& instance = templates_->Instantiate(level->Area().Path, &GetTransform());
  auto* area = instance.GetComponent<LevelArea>();
  if (area == nullptr) {
    engine::Destroy(instance);
    throw std::invalid_argument("The area template " + level->Area().Path + " has no LevelArea on its root");
  }
  // The reference is stored before the event, so listeners that call Area() get the new area.
  area_ = engine::MakeWeak(area);
  levelInstantiated_.Invoke(level, *area);
}

void LevelAreaParent::CleanUp() {
  // The weak reference yields null if the area was already destroyed elsewhere.
  if (LevelArea* area = area_.Get()) engine::Destroy(area->GetGameObject());
  area_ = {};
}

}  // namespace Game
