/*
 * Level-flow commands that each stand for one game state. The base class does the work in Execute
 * and asks the virtual State() for the value, so a subclass has only to name its state. The status
 * provider must be injected before Execute runs, because Execute calls straight through it.
 */
#pragma once

#include <memory>

#include "framework/Scripts/Flow/Command.h"
#include "game/Shared/IGameStatusProvider.h"

namespace Game {

// A level-flow step that sets the game status to its state and completes at once.
class ChangeStatusCommand : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<IGameStatusProvider> statusProvider) { statusProvider_ = std::move(statusProvider); }
  engine::Task<void> Execute() override;
  virtual GameState State() const = 0;

 private:
  std::shared_ptr<IGameStatusProvider> statusProvider_;
};

class LevelStartedStatus final : public ChangeStatusCommand {
 public:
  GameState State() const override { return GameState::LevelStarted; }
};

class LevelFailedStatus final : public ChangeStatusCommand {
 public:
  GameState State() const override { return GameState::LevelFailed; }
};

class LevelFailingStatus final : public ChangeStatusCommand {
 public:
  GameState State() const override { return GameState::LevelFailing; }
};

class LevelCompletingStatus final : public ChangeStatusCommand {
 public:
  GameState State() const override { return GameState::LevelCompleting; }
};

class LevelCompletedStatus final : public ChangeStatusCommand {
 public:
  GameState State() const override { return GameState::LevelCompleted; }
};

// The state set here is ReviveOffered; the class name does not follow the state's name as the
// other steps' names do.
class LevelReviveStatus final : public ChangeStatusCommand {
 public:
  GameState State() const override { return GameState::ReviveOffered; }
};

}  // namespace Game
