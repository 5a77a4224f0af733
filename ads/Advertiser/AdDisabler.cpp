/*
 * Flips the no-ads flag before telling the listeners, so they already read the new state, then
 * hides the views on removal and schedules a save.
 */
#include "ads/Advertiser/AdDisabler.h"

namespace Corvath::Ads {

namespace {
void Raise(const std::vector<std::function<void()>>& listeners) {
  // A listener may register another one while this loop runs.
  const auto copy = listeners;
  for (const auto& listener : copy) listener();
}
}  // namespace

void AdDisabler::RemoveAds() {
  shouldDisableAds_ = true;
  Raise(disabled_);
  advertiser_->HideBanner();
  advertiser_->HideMrec();
  ScheduleSave();
}

void AdDisabler::Reset() {
  shouldDisableAds_ = false;
  Raise(enabled_);
  ScheduleSave();
}

AdDisableSaveData AdDisabler::Serialize() {
  AdDisableSaveData save;
  save.ShouldDisable = shouldDisableAds_;
  return save;
}

}  // namespace Corvath::Ads
