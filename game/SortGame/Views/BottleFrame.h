#pragma once

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/tweens/Tween.h"
#include "engine/world/Bounds.h"
#include "engine/world/SpriteRenderer.h"
#include "game/SortGame/Views/CapacityTable.h"

namespace Game {

// The bottle's outline, placed and sized for its capacity, and a second layer whose opacity follows the
// fill. Until a bottle skin is applied the outline draws as a plain panel; the skin applier calls Rescale
// (which is where the skin's art for that capacity is taken) and UpdateAdditionalSpriteView.
class BottleFrame final : public engine::Component {
 public:
  struct Parts {
    engine::SpriteRenderer* frame = nullptr;
    engine::SpriteRenderer* additional = nullptr;
    CapacityTable positions;
    CapacityTable sizes;
    float maxFade = 1;
    float minFade = 0;
    float fadeDuration = 0;
  };
  void SetParts(Parts parts);
  // Local position and outline size for that capacity (kept where a table has no entry).
  void Rescale(int cubesCount);
  // Fades the second layer to minFade + clamp(fill, 0, 1) × (maxFade − minFade), when it has a sprite.
  void UpdateAdditionalSpriteView(float bottleFillRate);
  engine::SpriteRenderer* FrameSprite() const { return frame_.Get(); }
  engine::SpriteRenderer* AdditionalSprite() const { return additional_.Get(); }
  // The outline's world bounds (the cap and the completion show place themselves by them).
  engine::Bounds FrameBounds() const;

 private:
  engine::WeakRef<engine::SpriteRenderer> frame_;
  engine::WeakRef<engine::SpriteRenderer> additional_;
  CapacityTable positionBasedOnCubesCount_;
  CapacityTable sizeBasedOnCubesCount_;
  float maxFade_ = 1;
  float minFade_ = 0;
  float fadeDuration_ = 0;
  engine::Tween fade_;
};

}  // namespace Game
