#pragma once

#include "game/Shared/TutorialsSystem/TutorialInstaller.h"

namespace Game {

// The home-screen tutorials: their signals, the two tutorials, the "TutorialsDataSave" record and the
// ShowHomePageTutorial row.
class MordaneTutorialsInstaller final : public TutorialInstaller {
 public:
  void InstallBindings() override;
};

}  // namespace Game
