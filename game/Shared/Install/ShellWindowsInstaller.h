#pragma once

#include "game/Shared/FeatureInstaller.h"

namespace Game {

// The home page and the shell's windows (pause, level end, gift boxes, rate-us, try-another-mode) in the
// composition root: their signals and their rows, numbered as the level loop's table numbers them.
class ShellWindowsInstaller final : public FeatureInstaller {
 public:
  using FeatureInstaller::FeatureInstaller;
  void DeclareSignals() const;
  void BindRows() const;

 private:
  void BindHomeStartRows() const;
  void BindWindowRows() const;
};

}  // namespace Game
