#pragma once

#include <memory>
#include <string>

#include "engine/signals/SignalBus.h"
#include "framework/Game/Flow/VersionData/HeldVersionChecks.h"
#include "framework/Game/Flow/VersionData/VersionDataProvider.h"
#include "framework/Game/Flow/VersionData/VersionDataSaver.h"
#include "framework/Scripts/Flow/LockableCommand.h"

namespace Game::Flow::Commands {

// Holds its sequence while it asks the version service; releases it when the running version is at least
// the Android target (or there is no usable target), and keeps it held for good when the version is older.
class CheckGameVersionCommand final : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::shared_ptr<IVersionDataProvider> provider, std::shared_ptr<engine::SignalBus> signalBus,
              std::shared_ptr<VersionDataSaver> saver, std::shared_ptr<RunningVersion> running,
              std::shared_ptr<HeldVersionChecks> held) {
    held_ = std::move(held);
    provider_ = std::move(provider);
    signalBus_ = std::move(signalBus);
    saver_ = std::move(saver);
    running_ = std::move(running);
  }

 protected:
  void Perform() override;

 private:
  engine::Task<void> Check();
  void Decide(const std::string& target);
  void Pass();
  void ReportPastFailure();

  std::shared_ptr<IVersionDataProvider> provider_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<VersionDataSaver> saver_;
  std::shared_ptr<RunningVersion> running_;
  std::shared_ptr<HeldVersionChecks> held_;
  engine::Task<void> check_;
};

}  // namespace Game::Flow::Commands
