#include "game/InGameEvents/DailyChampionship/NetworkDateWait.h"

#include <optional>

#include "game/Shared/GlobalDateTime/GlobalDateTimeUpdated.h"

namespace Game {
namespace {

// The date a GlobalDateTimeUpdated handler of ours is delivering: the provider answers none until its
// signal has been handled, so a step that the delivered one sets going (the next command of a sequence)
// takes this date instead of waiting for a signal that may not come again.
std::optional<Corvath::Saves::UtcTime>& DeliveringDate() {
  static std::optional<Corvath::Saves::UtcTime> date;
  return date;
}

}  // namespace

void NetworkDateWait::With(Step step) {
  auto now = dateTime_->TryGetCurrentGlobalDateTime();
  if (!now) now = DeliveringDate();
  if (now) {
    step(*now);
    return;
  }
  waiting_.Reset();
  auto shared = std::make_shared<Step>(std::move(step));
  waiting_ = signalBus_->Subscribe<GlobalDateTimeUpdated>([this, shared](const GlobalDateTimeUpdated& update) {
    // The handler goes with the subscription: keep the step alive past it.
    const std::shared_ptr<Step> keep = shared;
    waiting_.Reset();
    const auto outer = DeliveringDate();
    DeliveringDate() = update.CurrentDateTime;
    (*keep)(update.CurrentDateTime);
    DeliveringDate() = outer;
  });
}

}  // namespace Game
