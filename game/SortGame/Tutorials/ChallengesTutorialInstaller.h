#pragma once

#include "game/Shared/TutorialsSystem/TutorialInstaller.h"

namespace Game {

// The challenges' tutorials: their signals, challenge 1's guidance with its loader, and the challenges
// page's tutorial with the sequence that offers it when the page opens.
class ChallengesTutorialInstaller final : public TutorialInstaller {
 public:
  void InstallBindings() override;
};

}  // namespace Game
