#pragma once

#include "game/Shared/TutorialsSystem/TutorialInstaller.h"

namespace Game {

// The jigsaw tutorial: its signals, the rules its level-end views and gallery window follow, and their
// template types. The gallery's installer opens the gallery step.
class JigsawTutorialInstaller final : public TutorialInstaller {
 public:
  void InstallBindings() override;
};

}  // namespace Game
