#pragma once

#include <string>

#include "framework/Shared/Ui/Window.h"

namespace Game {

// The medium rectangle of the level-end windows as the shell's window commands ask for it; the ad layer
// answers which variant a window opens as and shows the ad beside it.
class ILevelEndMrec {
 public:
  virtual ~ILevelEndMrec() = default;
  // Counts one more level-end window of the name; true when it carries the medium rectangle, and the count
  // starts again.
  virtual bool CountWindow(const std::string& windowName) = 0;
  virtual bool AllowsGiftBoxWindow() const = 0;
  // The failed window ignores the championship bar.
  virtual bool AllowsLevelFailedWindow() const = 0;
  virtual void HideBanner() = 0;
  // The medium rectangle beside the window, placed once the window has opened.
  virtual void ShowMrec(Corvath::Ui::Window& window) = 0;
};

}  // namespace Game
