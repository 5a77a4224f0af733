#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Flow/LockableCommand.h"
#include "platform/ads/IPrimaryAdNetwork.h"

namespace Game::Gdpr {

// The consent step of the home start: once the first ad network is initialised (at once when it already
// is), fires ConsentFlowCompleted 1 ms later. It never holds its sequence.
class TryShowGdprCommand final : public Corvath::Commands::LockableCommand {
 public:
  static constexpr double WaitSeconds = 0.001;

  using Inject = engine::Constructor<std::shared_ptr<platform::ads::IPrimaryAdNetwork>, std::shared_ptr<engine::SignalBus>>;
  TryShowGdprCommand(std::shared_ptr<platform::ads::IPrimaryAdNetwork> adNetwork, std::shared_ptr<engine::SignalBus> signals)
      : adNetwork_(std::move(adNetwork)), signals_(std::move(signals)) {}

 protected:
  void Perform() override;

 private:
  std::shared_ptr<platform::ads::IPrimaryAdNetwork> adNetwork_;
  std::shared_ptr<engine::SignalBus> signals_;
};

}  // namespace Game::Gdpr
