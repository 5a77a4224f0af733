/*
 * Decides what the wheel page shows, when its button reacts and how a spin is paid for. TrySpin
 * shows an ad if one is needed, then lets the roulette count and draw the spin, and finally
 * applies the gift.
 */
#include "game/Shared/Roulette/RouletteSpin.h"

#include "engine/core/Log.h"

namespace Game {

RouletteSpinsInfo SpinsInfoOf(const IRoulette& roulette) {
  const bool any = roulette.IsAnyAvailableSpinsExists();
  const bool free = roulette.GetAvailableSpinsCount(SpinType::Free) > 0;
  return RouletteSpinsInfo{.NoSpinsAvailableElement = !any,
                           .SpinButton = any,
                           .AdIndicator = !free,
                           .FreeSpinText = free,
                           .TimerText = !free,
                           .Description = free};
}

bool IsSpinButtonInteractable(const IRoulette& roulette, bool canSpin, bool rewardedAdReady) {
  if (!canSpin) return false;
  return roulette.GetAvailableSpinsCount(SpinType::Free) > 0 || roulette.UseFakeRewarded() || rewardedAdReady;
}

float ResultTurnAngle(std::int32_t sector, float sectorSizeAngle, std::int32_t fullTurns) {
  // Half a sector reaches the middle of sector 0 and each further sector adds a full width: sector
  // 2 of 45 degrees after 3 turns gives -22.5 - 90 - 1080 = -1192.5.
  return -0.5f * sectorSizeAngle - static_cast<float>(sector) * sectorSizeAngle -
         static_cast<float>(fullTurns) * 360.0f;
}

std::int32_t DrawFullTurns(std::int32_t minTurns, std::int32_t maxTurns, engine::Random& random) {
  return random.Range(minTurns, maxTurns);
}

bool RouletteSpin::NeedsNoAd() const {
  return roulette_->GetAvailableSpinsCount(SpinType::Free) > 0 || roulette_->UseFakeRewarded();
}

engine::Task<bool> RouletteSpin::WatchAd() {
  if (!advertiser_->IsRewardedAdReady()) {
    engine::Log::Info("[Roulette] Failed to complete rewarded ads.");
    co_return false;
  }
  const Corvath::Ads::ShownAdResult shown = co_await advertiser_->ShowRewardedAd(AdsPlacement);
  const bool watched = shown.AdResult == Corvath::Ads::AdResult::Watched;
  engine::Log::Info(watched ? "[Roulette] Success to complete rewarded ads."
                            : "[Roulette] Failed to complete rewarded ads.");
  co_return watched;
}

engine::Task<std::optional<RouletteSpinResult>> RouletteSpin::TrySpin() {
  // Leaving here, before UseSpin, keeps a failed ad from costing a spin.
  if (!NeedsNoAd() && !co_await WatchAd()) co_return std::nullopt;
  // The free count is read again because the day may have changed during the ad. A fake ad with no
  // free spin left counts as Rewarded.
  const SpinType type = roulette_->GetAvailableSpinsCount(SpinType::Free) > 0 ? SpinType::Free : SpinType::Rewarded;
  RouletteSpinResult result = roulette_->UseSpin(type);
  result.Gift->ApplyGift();
  co_return result;
}

}  // namespace Game
