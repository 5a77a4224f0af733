#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/async/Task.h"
#include "engine/core/Lifetime.h"
#include "engine/objects/Transform.h"
#include "engine/tweens/AnimationCurve.h"
#include "engine/tweens/Tween.h"
#include "framework/Shared/PlatformSpecific/RateUsWindow.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Shared/ILevelProvider.h"

namespace Game {

class WindowOpeningAnimation;

// Opens the feedback form that a low rating leads to, for the level the player is on.
class IRateUsFeedbackOpener {
 public:
  virtual ~IRateUsFeedbackOpener() = default;
  virtual void OpenFeedbackWindow(std::int32_t level) = 0;
};

// The game's rate-us window: the stars grow in after the frame has opened; a high rating thanks the player
// before the store's review, a low one leads to the feedback form, closing declines.
class MordaneRateUsWindow final : public VelloricGames::PlatformSpecific::RateUsWindow {
 public:
  static constexpr float OpeningDelay = 0.5f;

  struct Parts {
    WindowOpeningAnimation* windowOpeningAnimation = nullptr;
    std::vector<engine::Transform*> stars;
    float starsScalingDuration = 0.4f;
    engine::AnimationCurve starsScalingEase = engine::AnimationCurve::Linear(0, 0, 1, 1);
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  void Inject(std::shared_ptr<VelloricGames::PlatformSpecific::IReviewOpener> reviewOpener,
              std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<Corvath::Ui::UiBuilder> uiBuilder,
              std::shared_ptr<ILevelProvider> levels,
              std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertisers,
              std::vector<std::shared_ptr<IRateUsFeedbackOpener>> feedback);

  void Rate();
  void OpenFeedbackWindow();
  void Cancel();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Task<void> Open();
  void ResetStars();
  void SetStarsScale(float value);
  engine::Tween PlayStars();

  Parts parts_;
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<Corvath::Ui::UiBuilder> uiBuilder_;
  std::shared_ptr<ILevelProvider> levels_;
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
  std::shared_ptr<IRateUsFeedbackOpener> feedback_;
  engine::Tween starsTween_;
  engine::Tween openingTween_;
  bool answered_ = false;
};

}  // namespace Game
