#pragma once

#include <map>
#include <memory>

#include "game/Shared/GameMode.h"

namespace Game {

// A mode's staged progress: the level numbers bounding the stage the player is in, and the stage just
// completed (kept when a goal is reached).
class IStagedProgressSystem {
 public:
  virtual ~IStagedProgressSystem() = default;
  virtual int CurrentLastReachedGoal() const = 0;
  virtual int CurrentGoal() const = 0;
  virtual int PreviousLastReachedGoal() const = 0;
  virtual int PreviousGoal() const = 0;
};

// The modes' staged progress systems; each mode registers its own. A mode without one shows no staged
// progress.
class StagedProgressSystems {
 public:
  void Register(GameMode mode, std::shared_ptr<IStagedProgressSystem> system) { systems_[mode] = std::move(system); }
  // The shapes mode's in the shapes mode, the sort mode's otherwise; null when that mode has none.
  std::shared_ptr<IStagedProgressSystem> For(GameMode mode) const {
    const auto found = systems_.find(mode == GameMode::Mordane ? GameMode::Mordane : GameMode::Sort);
    return found == systems_.end() ? nullptr : found->second;
  }

 private:
  std::map<GameMode, std::shared_ptr<IStagedProgressSystem>> systems_;
};

}  // namespace Game
