#pragma once

#include "game/Shared/TutorialsSystem/TutorialInstaller.h"

namespace Game {

// The colour sort mode's tutorials: their signals, the first- and second-level tutorials with their
// loader, and the extra-bottle hint with its loader.
class SortTutorialInstaller final : public TutorialInstaller {
 public:
  void InstallBindings() override;
};

}  // namespace Game
