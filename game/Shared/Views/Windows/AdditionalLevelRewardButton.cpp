/*
 * Runs one rewarded ad at a time for a level-end bonus and reports its outcome through one of two
 * events. Inject has to come before Start, which reads the advertiser's readiness and subscribes
 * on the bus that Inject stored. After that the button follows the availability signal, except
 * while watching_ is set, when WatchAd decides its state.
 */
#include "game/Shared/Views/Windows/AdditionalLevelRewardButton.h"

#include "ads/Advertiser/AdSignals.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"

namespace Game {

void AdditionalLevelRewardButton::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                                         std::vector<std::shared_ptr<IAdditionalLevelReward>> bonus,
                                         std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertisers) {
  signalBus_ = std::move(signalBus);
  // Only the first bonus is used; with none, Ready() stays false and a tap ends as cancelled.
  bonus_ = bonus.empty() ? nullptr : bonus.front();
  advertiser_ = OptionalAdvertiser(std::move(advertisers));
}

void AdditionalLevelRewardButton::Start() {
  ShowAvailability(Ready());
  if (parts_.button != nullptr) {
    parts_.button->OnClick().AddListener([self = engine::MakeWeak(this)] {
      if (self) self->WatchAd();
    });
  }
  if (signalBus_ && signalBus_->IsDeclared<Corvath::Ads::RewardedAdAvailabilityChanged>()) {
    availability_ = signalBus_->Subscribe<Corvath::Ads::RewardedAdAvailabilityChanged>(
        [this](const Corvath::Ads::RewardedAdAvailabilityChanged& changed) {
          // Skipped during an ad, so a signal cannot switch the button back on; WatchAd reads
          // Ready() afresh afterwards.
          if (!watching_) ShowAvailability(changed.IsAvailable && bonus_);
        });
  }
}

void AdditionalLevelRewardButton::ShowAvailability(bool ready) {
  if (parts_.button != nullptr) parts_.button->SetInteractable(ready);
  if (parts_.adsText != nullptr) parts_.adsText->SetText(ready ? "AD" : "NO AD");
}

engine::Task<void> AdditionalLevelRewardButton::WatchAd() {
  co_await engine::OwnedBy(Token());
  // One ad at a time: the button is off until its outcome.
  if (watching_) co_return;
  if (!Ready()) {
    ShowAvailability(false);
    cancelled_.Invoke();
    co_return;
  }
  watching_ = true;
  if (parts_.button != nullptr) parts_.button->SetInteractable(false);
  // Stays false if the ad throws, so a failure ends like an unwatched ad.
  bool watched = false;
  try {
    auto showing = bonus_->WatchAdForReward(parts_.placement);
    watched = co_await showing;
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
  }
  // Cleared before either event, so a listener may call WatchAd again.
  watching_ = false;
  if (watched) {
    GetGameObject().SetActive(false);
    granted_.Invoke();
    co_return;
  }
  ShowAvailability(Ready());
  cancelled_.Invoke();
}

}  // namespace Game
