#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"

namespace Game::Flow {

// Runs actions once GameStarted has been fired: at once after it, queued before it.
class GameStartedAwaiter final : public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>>;
  explicit GameStartedAwaiter(std::shared_ptr<engine::SignalBus> signalBus) : signalBus_(std::move(signalBus)) {}

  void Initialize() override;
  void ExecuteAfterGameStarted(std::function<void()> action);

 private:
  void OnGameStarted();

  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::Subscription subscription_;
  bool gameStarted_ = false;
  std::vector<std::function<void()>> actions_;
};

}  // namespace Game::Flow
