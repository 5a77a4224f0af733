#include "game/InGameEvents/DailyChampionship/NetworkDateWait.h"

#include "game/Shared/GlobalDateTime/GlobalDateTimeUpdated.h"

namespace Game {

void NetworkDateWait::With(Step step) {
  if (const auto now = dateTime_->TryGetCurrentGlobalDateTime()) {
    step(*now);
    return;
  }
  waiting_.Reset();
  auto shared = std::make_shared<Step>(std::move(step));
  waiting_ = signalBus_->Subscribe<GlobalDateTimeUpdated>([this, shared](const GlobalDateTimeUpdated& update) {
    // The handler goes with the subscription: keep the step alive past it.
    const std::shared_ptr<Step> keep = shared;
    waiting_.Reset();
    (*keep)(update.CurrentDateTime);
  });
}

}  // namespace Game
