#pragma once

#include "game/Shared/TutorialsSystem/TutorialInstaller.h"

namespace Game {

// The time attack's tutorial: its signals, the first-level tutorial and its loader.
class TimeAttackTutorialInstaller final : public TutorialInstaller {
 public:
  void InstallBindings() override;
};

}  // namespace Game
