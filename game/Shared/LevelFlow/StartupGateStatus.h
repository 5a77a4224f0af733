#pragma once

#include <memory>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"

namespace Game {

// Whether the start-up gate (the version check) has passed once in this run.
class StartupGateStatus final : public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>>;
  explicit StartupGateStatus(std::shared_ptr<engine::SignalBus> signalBus) : signalBus_(std::move(signalBus)) {}

  void Initialize() override;
  bool Passed() const { return passed_; }

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::Subscription subscription_;
  bool passed_ = false;
};

}  // namespace Game
