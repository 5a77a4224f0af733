/*
 * Keeps ad buttons and images in step with whether a rewarded ad is ready. Both components read
 * the state once in Start, then follow the availability signal until they are destroyed.
 */
#include "game/Shared/Views/Buttons/AdButtons.h"

#include "ads/Advertiser/AdSignals.h"
#include "engine/objects/GameObject.h"

namespace Game {

void RwAdButton::Start() {
  UpdateButtonInteractivity(advertiser_.IsRewardedAdReady());
  // Without a bus or a declared signal, the state read above simply stays.
  if (signalBus_ && signalBus_->IsDeclared<Corvath::Ads::RewardedAdAvailabilityChanged>()) {
    availability_ = signalBus_->Subscribe<Corvath::Ads::RewardedAdAvailabilityChanged>(
        [this](const Corvath::Ads::RewardedAdAvailabilityChanged& changed) {
          OnRewardedAdAvailabilityChanged(changed.IsAvailable);
        });
  }
}

void RwAdButton::UpdateButtonInteractivity(bool ready) {
  if (button_) button_->SetInteractable(ready);
  if (noConnection_) noConnection_->SetActive(!ready);
}

engine::Task<void> RwAdButton::WatchAd() {
  Corvath::Ads::IAdvertiser* advertiser = advertiser_.Get();
  // With no advertiser bound this value stands, so the click ends as a skipped ad.
  Corvath::Ads::AdResult result = Corvath::Ads::AdResult::NotAvailable;
  if (advertiser != nullptr) {
    // The button may be destroyed while the ad is showing. The weak reference is checked after the
    // wait, before any member is touched.
    const engine::WeakRef<RwAdButton> self = engine::MakeWeak(this);
    const Corvath::Ads::ShownAdResult shown = co_await advertiser->ShowRewardedAd(adPlacement_);
    if (!self) co_return;
    result = shown.AdResult;
  }
  if (result == Corvath::Ads::AdResult::Watched) {
    // Listeners hear of the outcome before the subclass acts on it.
    watchedAd_.Invoke();
    OnAdWatched();
  } else {
    skippedAd_.Invoke();
    OnAdSkipped();
  }
}

void AdAvailabilityView::SetImages(engine::Image* available, engine::Image* notAvailable) {
  available_ = engine::MakeWeak(available);
  notAvailable_ = engine::MakeWeak(notAvailable);
}

void AdAvailabilityView::Start() {
  Show(advertiser_.IsRewardedAdReady());
  if (signalBus_ && signalBus_->IsDeclared<Corvath::Ads::RewardedAdAvailabilityChanged>()) {
    availability_ = signalBus_->Subscribe<Corvath::Ads::RewardedAdAvailabilityChanged>(
        [this](const Corvath::Ads::RewardedAdAvailabilityChanged& changed) { Show(changed.IsAvailable); });
  }
}

// Either image may be missing or already destroyed; the other still switches.
void AdAvailabilityView::Show(bool available) {
  if (available_) available_->GetGameObject().SetActive(available);
  if (notAvailable_) notAvailable_->GetGameObject().SetActive(!available);
}

}  // namespace Game
