/*
 * Wraps start-up work as commands that a sequence can run one after another. Each gets its
 * collaborators through Inject, which must happen before the command runs, as they are used
 * without a null check. The configuration steps and two of the save steps return the task of the
 * object they call, so they last as long as it does; the others do their work in the .cpp file.
 */
#pragma once

#include <memory>

#include "engine/signals/SignalBus.h"
#include "framework/Game/Flow/AppOpeningTimer.h"
#include "framework/Game/Flow/Splash.h"
#include "framework/Scripts/Flow/Command.h"
#include "framework/Scripts/Flow/LockableCommand.h"
#include "framework/configs/ConfigsStartup.h"
#include "framework/saves/SavesStartup.h"

// The steps of the start-up sequence that the flow owns, and those that run the configuration's and the
// save system's start-up steps.
namespace Game::Flow::Commands {

// Completes without waiting for a frame. With Splash behind the interface, a missing view throws
// and so fails this step.
class InitSplashCommand final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<ISplash> splash) { splash_ = std::move(splash); }
  engine::Task<void> Execute() override;

 private:
  std::shared_ptr<ISplash> splash_;
};

// Starts the splash's removal and completes at once, without waiting for it.
class RemoveSplashCommand final : public Corvath::Commands::Command {
 public:
  // Passed on to the view, which decides what to do with it; SimpleSplash ignores it and hides at
  // once.
  static constexpr float Duration = 0.9f;
  void Inject(std::shared_ptr<ISplash> splash) { splash_ = std::move(splash); }
  engine::Task<void> Execute() override;

 private:
  std::shared_ptr<ISplash> splash_;
};

// Stops the opening timer and fires AppOpeningDone with its measure.
class StopAppOpeningTimer final : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::shared_ptr<IAppOpeningTimer> timer, std::shared_ptr<engine::SignalBus> signalBus) {
    timer_ = std::move(timer);
    signalBus_ = std::move(signalBus);
  }

 protected:
  // Runs straight through without awaiting anything: the timer is stopped, its duration logged and
  // the signal fired before it returns.
  void Perform() override;

 private:
  std::shared_ptr<IAppOpeningTimer> timer_;
  std::shared_ptr<engine::SignalBus> signalBus_;
};

// Fires PerformWarmUp and completes at the next WarmUpPerformed.
class PerformWarmUpCommand final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }
  engine::Task<void> Execute() override;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
};

// Adds no waiting or error handling of its own: the task from ConfigsStartup is the step's result.
class InitConfigsFetchingCommand final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<Corvath::Configs::ConfigsStartup> configs) { configs_ = std::move(configs); }
  engine::Task<void> Execute() override { return configs_->InitConfigsFetching(); }

 private:
  std::shared_ptr<Corvath::Configs::ConfigsStartup> configs_;
};

// Waits for the remote configuration at most ConfigsStartup::RemoteWaitSeconds.
class ApplyFetchedConfigsCommand final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<Corvath::Configs::ConfigsStartup> configs) { configs_ = std::move(configs); }
  engine::Task<void> Execute() override { return configs_->ApplyFetchedConfigs(); }

 private:
  std::shared_ptr<Corvath::Configs::ConfigsStartup> configs_;
};

// Hands back the SavesStartup task directly, so the step finishes when that task does.
class StartProcessingSavesCommand final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<Corvath::Saves::SavesStartup> saves) { saves_ = std::move(saves); }
  engine::Task<void> Execute() override { return saves_->StartProcessingSaves(); }

 private:
  std::shared_ptr<Corvath::Saves::SavesStartup> saves_;
};

// Shares the SavesStartup object with the other save steps when the same instance is injected, so
// state kept there carries over between them.
class WaitAndApplySaveCommand final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<Corvath::Saves::SavesStartup> saves) { saves_ = std::move(saves); }
  engine::Task<void> Execute() override { return saves_->WaitAndApplySave(); }

 private:
  std::shared_ptr<Corvath::Saves::SavesStartup> saves_;
};

// Unlike the two save steps above, this one awaits nothing: it completes as soon as the call to
// TryUnblockSaves returns.
class TryUnblockSavesCommand final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<Corvath::Saves::SavesStartup> saves) { saves_ = std::move(saves); }
  engine::Task<void> Execute() override;

 private:
  std::shared_ptr<Corvath::Saves::SavesStartup> saves_;
};

}  // namespace Game::Flow::Commands
