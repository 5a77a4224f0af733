#pragma once

#include "framework/Shared/Ui/Window.h"

namespace Game {

// The windows of challenge play that the level loop opens in place of a mode's own; the challenges feature
// answers.
class IChallengeWindows {
 public:
  virtual ~IChallengeWindows() = default;
  // The completed window of the won challenge, or its variant that leaves room for a medium rectangle.
  virtual Corvath::Ui::Window& OpenCompletedWindow(bool withMrec) = 0;
  // The heads-up window of challenge play in the Local root, unless it is open.
  virtual void OpenProgressWindow() = 0;
  // The pause window of challenge play, in the Global root.
  virtual void OpenPauseWindow() = 0;
};

// The completed window of a won time-attack level and the heads-up window of its play; the time-attack
// feature answers.
class ITimeAttackWindows {
 public:
  virtual ~ITimeAttackWindows() = default;
  virtual Corvath::Ui::Window& OpenCompletedWindow(bool withMrec) = 0;
  // The heads-up window of time-attack play in the Local root, unless it is open.
  virtual void OpenProgressWindow() = 0;
};

}  // namespace Game
