#pragma once

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/world/BoxCollider.h"
#include "game/SortGame/Views/CapacityTable.h"

namespace Game {

// The bottle's tap target: its box collider, sized for the bottle's capacity from two designer tables.
class BottleCollider final : public engine::Component {
 public:
  void SetParts(engine::BoxCollider* collider, CapacityTable centers, CapacityTable sizes);
  // Centre and size for that capacity; a capacity missing from a table keeps the current value.
  void Rescale(int maxStackSize);
  void Enable() { SetOn(true); }
  void Disable() { SetOn(false); }
  bool IsOn() const;

 private:
  void SetOn(bool on);

  engine::WeakRef<engine::BoxCollider> collider_;
  CapacityTable centerBasedOnCubesCount_;
  CapacityTable colliderSizeBasedOnCubesCount_;
};

}  // namespace Game
