#pragma once

#include <functional>
#include <memory>

#include "engine/signals/SignalBus.h"
#include "framework/saves/SaveTime.h"
#include "game/Shared/GlobalDateTime/IGlobalDateTimeProvider.h"

namespace Game {

// Runs a step with the network date: at once when it is known, else once when GlobalDateTimeUpdated comes.
// Asking again while waiting replaces the wait, so the step runs once however often it was asked; the
// wait is dropped with the object or by Cancel().
class NetworkDateWait {
 public:
  using Step = std::function<void(Corvath::Saves::UtcTime)>;
  NetworkDateWait(std::shared_ptr<IGlobalDateTimeProvider> dateTime, std::shared_ptr<engine::SignalBus> signalBus)
      : dateTime_(std::move(dateTime)), signalBus_(std::move(signalBus)) {}

  void With(Step step);
  bool IsWaiting() const { return waiting_.IsActive(); }
  void Cancel() { waiting_.Reset(); }

 private:
  std::shared_ptr<IGlobalDateTimeProvider> dateTime_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::Subscription waiting_;
};

}  // namespace Game
