#pragma once

#include "engine/core/Lifetime.h"
#include "engine/async/Task.h"
#include "engine/ui/Text.h"
#include "game/Shared/Views/Buttons/AdButtons.h"

namespace Game {

// The extra-bottle offer's rewarded-ad button: interactable while an ad is ready, its label "AD" then and
// "NO AD" otherwise. A tap with an ad ready shows it; a watched ad runs the reward action (`WatchedAd`), any
// other outcome the skip action (`SkippedAd`).
class GetExtraBottleForRewardButton final : public RwAdButton {
 public:
  static constexpr const char* adAvailableText = "AD";
  static constexpr const char* adNotAvailableText = "NO AD";

  void SetAdsText(engine::Text* text) { adsText_ = engine::MakeWeak(text); }
  engine::UiEvent<>& RewardAction() { return WatchedAd(); }
  engine::UiEvent<>& SkipAdAction() { return SkippedAd(); }

  // The button's tap: nothing without an ad ready.
  void TryGetTimeAttackExtraBottle();
  engine::Task<void> WatchAdToGetRewardedExtraBottle() { return WatchAd(); }
  void UpdateButtonInteractivity(bool ready) override;

 protected:
  void OnAdWatched() override {}
  void OnAdSkipped() override {}

 private:
  engine::WeakRef<engine::Text> adsText_;
};

}  // namespace Game
