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

  static void DescribeConfig(Corvath::Configs::ConfigDescriber<LevelBasedConfigs>& config) {
    config.Json("LevelsOrder", &LevelBasedConfigs::LevelsOrder, {.key = StraightLevelsOrder::Key})
        .Json("LevelSettings", &LevelBasedConfigs::LevelSettings, {.key = "levels_settings"})
        .Json("LevelConfigs", &LevelBasedConfigs::LevelConfigs, {.key = "level_", .isMultiConfig = true});
  }
};

}  // namespace Game
