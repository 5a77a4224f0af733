/*
 * Turns a claimed milestone into a grant: Initialize subscribes to the claim signal and passes its
 * type and amount on, while the coin reward labels its payment with the running event's id.
 */
#include "game/InGameEvents/DailyEvent/DailyEventRewardProvider.h"

#include "game/InGameEvents/DailyEvent/DailyEventSignals.h"
#include "game/InGameEvents/DailyEvent/DailyEventState.h"

namespace Game {

std::int32_t GoldCoinDailyEventReward::CalculateReward() {
  const auto current = CurrentDailyEvent(*events_);
  // With no daily event running the info ends at the underscore.
  SetAdditionalSourceInfo("DailyEventRewardClaimed_" + (current ? current->Id() : std::string()));
  return LastAmount();
}

void DailyEventRewardProvider::Initialize() {
  claimed_ = signalBus_->Subscribe<DailyEventRewardClaimed>([this](const DailyEventRewardClaimed& claimed) {
    GrantInGameEventReward(appliers_, claimed.RewardType, static_cast<std::int32_t>(claimed.RewardAmount));
  });
}

}  // namespace Game
