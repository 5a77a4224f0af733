/*
 * Fits a box collider to a bottle's capacity through two lookup tables and switches it on and off,
 * doing nothing once the collider is gone.
 */
#include "game/SortGame/Views/BottleCollider.h"

namespace Game {

void BottleCollider::SetParts(engine::BoxCollider* collider, CapacityTable centers, CapacityTable sizes) {
  collider_ = engine::MakeWeak(collider);
  centerBasedOnCubesCount_ = std::move(centers);
  colliderSizeBasedOnCubesCount_ = std::move(sizes);
}

void BottleCollider::Rescale(int maxStackSize) {
  engine::BoxCollider* collider = collider_.Get();
  if (collider == nullptr) return;
  // The tables are consulted separately, so a capacity found in only one of them changes just the
  // centre or just the size.
  if (const auto center = centerBasedOnCubesCount_.For(maxStackSize)) collider->SetCenter(*center);
  if (const auto size = colliderSizeBasedOnCubesCount_.For(maxStackSize)) collider->SetSize(*size);
}

bool BottleCollider::IsOn() const {
  const engine::BoxCollider* collider = collider_.Get();
  return collider != nullptr && collider->Enabled();
}

void BottleCollider::SetOn(bool on) {
  if (engine::BoxCollider* collider = collider_.Get()) collider->SetEnabled(on);
}

}  // namespace Game
