#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/templates/TemplateStore.h"
#include "engine/tweens/Tween.h"
#include "engine/world/Bounds.h"
#include "engine/world/SpriteRenderer.h"
#include "game/Shop/Skins/GameSkinsProviders.h"
#include "game/Shop/Skins/SortSkinTargets.h"
#include "game/SortGame/Settings/SortCubeAnimationsSettings.h"
#include "game/SortGame/Views/BottleCompletedCubesAnimation.h"
#include "game/SortGame/Views/CapacityTable.h"

namespace Game {

// The bottle's outline, placed and sized for its capacity, and a second layer whose opacity follows the
// fill. Until a bottle skin is applied the outline draws as a plain panel; the skin applier calls Rescale
// (which is where the skin's art for that capacity is taken) and UpdateAdditionalSpriteView. A completed
// bottle's frame and cap bounce from its bottom edge under the completed-bottle animation object, made from
// its template on the first completion and kept for the next.
class BottleFrame final : public engine::Component, public Shop::ISkinnedBottleFrame {
 public:
  struct Parts {
    engine::SpriteRenderer* frame = nullptr;
    engine::SpriteRenderer* additional = nullptr;
    CapacityTable positions;
    CapacityTable sizes;
    float maxFade = 1;
    float minFade = 0;
    float fadeDuration = 0;
    std::string bottleFrameAnimationTemplate;
    std::string bottleFrameAnimationScaleInId;
  };
  void Inject(std::shared_ptr<Shop::ISortBottleSkinProvider> skins, std::shared_ptr<engine::TemplateStore> templates,
              std::shared_ptr<SortCubeAnimationsSettings> animations) {
    skins_ = std::move(skins);
    templates_ = std::move(templates);
    animations_ = std::move(animations);
  }
  void SetParts(Parts parts);
  // Local position and outline size for that capacity (kept where a table has no entry), and the current
  // bottle skin's art for it (kept where the skin has none).
  void Rescale(int cubesCount) override;
  // Fades the second layer to minFade + clamp(fill, 0, 1) × (maxFade − minFade), when it has a sprite.
  void UpdateAdditionalSpriteView(float bottleFillRate) override;
  engine::SpriteRenderer* FrameSprite() const { return frame_.Get(); }
  engine::SpriteRenderer* AdditionalSprite() const { return additional_.Get(); }
  // The outline's world bounds (the cap and the completion show place themselves by them).
  engine::Bounds FrameBounds() const;
  // The frame and the cap go under the completed-bottle animation object at the frame's bottom edge, whose
  // designer animation bounces them and the cubes; when it ends the frame is back under its parent (the cap
  // stays) and `callback` runs.
  void PlayBottleFrameSealingAnimation(engine::Transform* capTransform, std::vector<SortCube*> sortCubes,
                                       std::function<void()> callback);
  // Null until the first completion.
  BottleCompletedCubesAnimation* CompletedCubesAnimation() const { return completedCubesAnimation_.Get(); }

 private:
  void TakeSkinArt(int cubesCount);
  BottleCompletedCubesAnimation* MakeCompletedCubesAnimation(engine::Transform* parent);

  std::shared_ptr<Shop::ISortBottleSkinProvider> skins_;
  std::shared_ptr<engine::TemplateStore> templates_;
  std::shared_ptr<SortCubeAnimationsSettings> animations_;
  std::string bottleFrameAnimationTemplate_;
  std::string bottleFrameAnimationScaleInId_;
  engine::WeakRef<BottleCompletedCubesAnimation> completedCubesAnimation_;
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
