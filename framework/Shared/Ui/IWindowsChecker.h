/*
 * Lets callers ask whether a window is open without depending on the class that lists them.
 */
#pragma once

namespace Corvath::Ui {

class IWindowsChecker {
 public:
  virtual ~IWindowsChecker() = default;
  virtual bool IsAnyWindowsOpened() const = 0;
};

}  // namespace Corvath::Ui
