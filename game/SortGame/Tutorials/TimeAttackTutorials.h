#pragma once

#include <cstdint>

#include "game/Shared/LevelFlow/WindowCommands.h"
#include "game/Shared/TutorialsSystem/LevelTutorialLoader.h"
#include "game/Shared/TutorialsSystem/Tutorial.h"
#include "game/SortGame/Tutorials/TimeAttackTutorialWindow.h"

// The time attack's tutorial, switched by the time-attack record of the tutorial configuration, and the
// loader that starts it on the time attack's levels.
namespace Game {

class FirstTimeAttackLevelTutorial final : public LevelTutorial<TimeAttackTutorialWindow, TimeAttackTutorialConfig>,
                                           public ITimeAttackLevelTutorial {
 public:
  const TimeAttackTutorialConfig& Config() const override { return Configs().TutorialsConfig.timeAttackTutorialConfig; }
  std::int32_t TargetLevel() const override { return 1; }
  bool IsConfigsPassed() const override { return Config().isFirstLevelTutorialEnabled; }
  bool IsCustomConditionsPassed() const override { return true; }
};

class TimeAttackLevelTutorialLoader final : public LevelTutorialLoader<ITimeAttackLevelTutorial> {
 public:
  TutorialType TargetTutorial() const override { return TutorialType::TimeAttack; }
};

// The handler of a level's request for the time-limit explanation: the time-attack tutorial window in the
// Local root, unless one is open. Its closing answers with ChallengesTutorialWindowClosed.
using ShowTimeAttackTutorialWindowCommand = WindowCreationWrapper<TimeAttackTutorialWindow>;

}  // namespace Game
