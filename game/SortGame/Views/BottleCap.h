#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/UiEvent.h"
#include "engine/world/Bounds.h"
#include "engine/world/SpriteRenderer.h"
#include "game/SortGame/Settings/SortBottleCapsSettings.h"

namespace Game {

// The cap a completed bottle is sealed with: invisible until the completion show grows it above the
// frame and settles it on the bottle. Its sprite and placement come from the cap skin for the current
// bottle skin; the skin applier calls UpdateView when skins change.
class BottleCap final : public engine::Component {
 public:
  // The ids the cap takes until the shop's skins name others.
  static constexpr const char* kDefaultSkinId = "Default";

  struct Motion {
    float offsetFromBottleTop = 0.3f;
    float scaleDuration = 0.2f;
    engine::Ease scaleEase = engine::Ease::OutBack;
    float movementDuration = 0.2f;
    engine::Ease movementEase = engine::Ease::InQuad;
  };
  void Inject(std::shared_ptr<SortBottleCapsSettings> caps) { caps_ = std::move(caps); }
  void SetParts(engine::SpriteRenderer* cap, engine::Transform* target, Motion motion);

  // Not sealed, invisible, every tween stopped, subscribers of BottleSealed dropped; the default skins.
  void ResetBottleCap();
  void UpdateView(const std::string& currentBottleFrameSkinId, const std::string& currentBottleCapId);
  // Grows the cap above the frame's top edge, then settles it to its sealed place; BottleSealed follows.
  void Seal(const engine::Bounds& frame);
  bool IsInSealedPosition() const { return isInSealedPosition_; }
  engine::UiEvent<>& BottleSealed() { return bottleSealed_; }
  engine::Transform* Target() const;

 private:
  engine::Vector3 CapScale() const;
  engine::Vector3 SealedPlace(const engine::Bounds& frame) const;

  std::shared_ptr<SortBottleCapsSettings> caps_;
  engine::WeakRef<engine::SpriteRenderer> sprite_;
  engine::WeakRef<engine::Transform> target_;
  Motion motion_;
  std::optional<Settings::BottleCapsWithBottleSkinsSettings> bottleSkinsSettings_;
  bool isInSealedPosition_ = false;
  engine::Bounds sealedOn_;
  engine::Sequence sealing_;
  engine::UiEvent<> bottleSealed_;
};

}  // namespace Game
