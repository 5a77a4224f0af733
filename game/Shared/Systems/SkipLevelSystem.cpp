#include "game/Shared/Systems/SkipLevelSystem.h"

#include <string>

#include "engine/core/Log.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

void SkipLevelSystem::TrySkipLevel() {
  if (!advertiser_->IsRewardedAdReady()) return;
  Skip();
}

// A failure while waiting for the ad ends the skip without effect.
engine::Task<void> SkipLevelSystem::Skip() {
  try {
    const Corvath::Ads::ShownAdResult shown =
        co_await advertiser_->ShowRewardedAd(ToString(levels_->CurrentMode()) + Placement);
    if (shown.AdResult != Corvath::Ads::AdResult::Watched) co_return;
    if (const auto level = levels_->CurrentLevel()) level->SetSkipped(true);
    signalBus_->Fire<SkipLevel>();
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
  }
}

}  // namespace Game
