#pragma once

#include <memory>
#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/objects/Transform.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/AnimationCurve.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Button.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/Statistics/TimeCounter.h"
#include "game/Shared/Views/Buttons/AdButtons.h"
#include "game/ShapesGame/Progress/LevelProgress.h"
#include "game/ShapesGame/Views/SkipSettings.h"

namespace Game::Shapes {

// The skip offer: it pops up after enough placed pieces or enough unscaled time (never on level 1) and
// skips the level for a rewarded ad. Hidden at every level start and when the level is completing.
class SkipLevelView final : public engine::Component {
 public:
  static constexpr const char* Placement = "LevelSkip";
  // The shown scale per unit of the main camera's orthographic size.
  static constexpr float scaleCoef = 0.00121607f;

  struct Parts {
    engine::Button* skipButton = nullptr;
    engine::Transform* canvas = nullptr;
    engine::AnimationCurve appearanceEase;
    float appearanceDuration = 0.3f;
  };
  void Inject(std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertiser,
              std::shared_ptr<ILevelProvider> levels, std::shared_ptr<engine::SignalBus> signalBus,
              std::shared_ptr<MovesCounter> moves, std::shared_ptr<ITimeCounter> countdown,
              std::shared_ptr<SkipSettings> settings);
  void SetParts(Parts parts);

  void Skip();
  bool IsShown() const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SetSkipInteractable(bool interactable);
  void OnLevelStarted();
  void OnMovesCounted();
  void OnTimeReached();
  void Appear();
  void Disappear();
  void SetCanvasScale(float scale);
  engine::Task<void> WatchAdAndSkip(Corvath::Ads::IAdvertiser& advertiser);

  OptionalAdvertiser advertiser_;
  std::shared_ptr<ILevelProvider> levels_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<MovesCounter> moves_;
  std::shared_ptr<ITimeCounter> countdown_;
  std::shared_ptr<SkipSettings> settings_;
  engine::WeakRef<engine::Button> skipButton_;
  engine::WeakRef<engine::Transform> canvas_;
  engine::AnimationCurve appearanceEase_;
  float appearanceDuration_ = 0.3f;
  engine::Tween appearance_;
  bool adPending_ = false;
  engine::UiEvent<>::ListenerId movesCounted_{};
  engine::UiEvent<>::ListenerId timeReached_{};
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game::Shapes
