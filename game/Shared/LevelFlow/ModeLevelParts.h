#pragma once

#include <functional>
#include <map>
#include <memory>

#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Shared/GameMode.h"

namespace Game {

// What the level loop needs of a puzzle mode whose types it cannot name: its in-level progress window, its
// level root, its restart and its own pause window. Each mode registers one in ModeLevelParts.
class IModeLevelParts {
 public:
  virtual ~IModeLevelParts() = default;
  // Opens the mode's progress window in the Local root unless one is open.
  virtual void OpenProgressWindow(Corvath::Ui::UiBuilder& builder) = 0;
  // Points the mode's level view provider at the root of the area in place.
  virtual void FindLevelView() = 0;
  // Puts the level back to its start and calls `restarted` once it is there (at once or frames later).
  virtual void RestartLevel(std::function<void()> restarted) = 0;
  // Opens the mode's own pause window (derived from PauseWindow) in the Global root.
  virtual void OpenPauseWindow(Corvath::Ui::UiBuilder& builder) = 0;
};

// The modes' parts, by mode; a mode without parts is skipped by the steps that need them.
class ModeLevelParts {
 public:
  void Register(GameMode mode, std::shared_ptr<IModeLevelParts> parts) { parts_[mode] = std::move(parts); }
  IModeLevelParts* For(GameMode mode) const {
    const auto found = parts_.find(mode);
    return found == parts_.end() ? nullptr : found->second.get();
  }

 private:
  std::map<GameMode, std::shared_ptr<IModeLevelParts>> parts_;
};

}  // namespace Game
