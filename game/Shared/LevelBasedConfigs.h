#pragma once

#include <memory>
#include <vector>

#include "framework/configs/ConfigClass.h"
#include "game/Shared/LevelConfig.h"
#include "game/Shared/LevelSettings.h"
#include "game/Shared/StraightLevelsOrder.h"

namespace Game {

// The level flow's configuration: the level order, the flow's delays and the level records.
struct LevelBasedConfigs {
  StraightLevelsOrder LevelsOrder;
  Game::LevelSettings LevelSettings;
  // Every "level_" key's array, joined into one.
  std::vector<std::shared_ptr<LevelConfig>> LevelConfigs;

  // The modes whose levels the shell builds from these records.
  static constexpr GameMode kModes[] = {GameMode::Mordane, GameMode::Sort};

  // Checks of a filled object, as the level builder would find it: every mode's order keeps its limits
  // and names recorded levels; every ordered record's area template can be loaded.
  static Corvath::Configs::ConfigProblem OrderProblem(LevelBasedConfigs& configs,
                                                      const Corvath::Configs::ConfigCheckContext& context);
  static Corvath::Configs::ConfigProblem RecordsProblem(LevelBasedConfigs& configs,
                                                        const Corvath::Configs::ConfigCheckContext& context);

  static void DescribeConfig(Corvath::Configs::ConfigDescriber<LevelBasedConfigs>& config) {
    config.Json("LevelsOrder", &LevelBasedConfigs::LevelsOrder, {.key = StraightLevelsOrder::Key, .parseAhead = true})
        .Checked(&LevelBasedConfigs::OrderProblem)
        .Json("LevelSettings", &LevelBasedConfigs::LevelSettings, {.key = "levels_settings"})
        .Json("LevelConfigs", &LevelBasedConfigs::LevelConfigs, {.key = "level_", .isMultiConfig = true, .parseAhead = true})
        .Checked(&LevelBasedConfigs::RecordsProblem);
  }
};

}  // namespace Game
