#pragma once

#include <memory>
#include <string_view>

#include "framework/Game/Flow/Scenes.h"
#include "framework/Scripts/Flow/Command.h"
#include "framework/Scripts/Utils/IRoutineProvider.h"

namespace Game::Flow::Commands {

// Shows one content scene beside "Loader": unloads the others, loads Scene() and makes it active. With
// BlockExecution the command completes once the scene is active; otherwise at once, while the switch goes on.
class SwitchSceneCommand : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<Corvath::Utils::IRoutineProvider> routines) { routines_ = std::move(routines); }

  engine::Task<void> Execute() override;

 protected:
  virtual std::string_view Scene() const = 0;
  virtual bool BlockExecution() const { return true; }

 private:
  std::shared_ptr<Corvath::Utils::IRoutineProvider> routines_;
};

class SwitchToHomeCommand final : public SwitchSceneCommand {
 protected:
  std::string_view Scene() const override { return Scenes::Home; }
};

class SwitchToMordaneCommand final : public SwitchSceneCommand {
 protected:
  std::string_view Scene() const override { return Scenes::GameMordane; }
};

class SwitchToSortCommand final : public SwitchSceneCommand {
 protected:
  std::string_view Scene() const override { return Scenes::GameSort; }
};

class SwitchToGameCommand final : public SwitchSceneCommand {
 protected:
  std::string_view Scene() const override { return Scenes::Game; }
};

class StartGameSceneLoadingCommand final : public SwitchSceneCommand {
 protected:
  std::string_view Scene() const override { return Scenes::Game; }
  bool BlockExecution() const override { return false; }
};

// Unloads "GameMordane" and completes when it is gone.
class UnloadGameSceneCommand final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<Corvath::Utils::IRoutineProvider> routines) { routines_ = std::move(routines); }

  engine::Task<void> Execute() override;

 private:
  std::shared_ptr<Corvath::Utils::IRoutineProvider> routines_;
};

}  // namespace Game::Flow::Commands
