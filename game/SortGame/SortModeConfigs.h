#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/configs/ConfigClass.h"
#include "game/Shared/ModeLevelsOrder.h"
#include "game/SortGame/Rules/LevelContentJson.h"
#include "game/SortGame/Rules/SortBoosterConfigs.h"

namespace Game {

// "sort_levels_order": the sort mode's tutorial and main level ids.
struct SortLevelsOrder {
  ModeLevelsOrder Vantrel;
};
MORDANE_CONFIG_RECORD(SortLevelsOrder, Vantrel)

// The sort mode's remote configuration, filled once at start.
struct SortModeConfigs {
  SortLevelsOrder LevelsOrder;
  // Every "SortLevels_" key's blocks, joined into one list; "ChangedSortLevels_" likewise.
  std::vector<LevelsBlock> LevelsBlocks;
  std::vector<LevelsBlock> ChangedLevelsBlocks;
  SortUndoConfig UndoConfig;
  SortAdditionalBottleConfig AdditionalBottleConfig;
  Game::SortLimitedMovesConfig SortLimitedMovesConfig;
  Game::ColorHintsConfig ColorHintsConfig;
  Game::ColorHintsConfig ColorHintsOverridenConfig;

  // The configuration's own record of the level (not a copy), a changed copy first; the id compared
  // ignoring case. Logs whether a changed copy serves it.
  std::shared_ptr<LevelContent> GetLevelContent(std::string_view levelId) const;
  // The same lookup without the log; `changed` tells whether a changed copy serves it.
  std::shared_ptr<LevelContent> FindLevelContent(std::string_view levelId, bool& changed) const;

  // Checks of a filled object, as the sort level preparation would find it: every level of the blocks can
  // be laid out, and the order has a main list and names recorded levels.
  static Corvath::Configs::ConfigProblem BlocksProblem(const std::vector<LevelsBlock>& blocks);
  static Corvath::Configs::ConfigProblem LevelsOrderProblem(SortModeConfigs& configs,
                                                            const Corvath::Configs::ConfigCheckContext&);

  static void DescribeConfig(Corvath::Configs::ConfigDescriber<SortModeConfigs>& config) {
    config.Json("LevelsOrder", &SortModeConfigs::LevelsOrder, {.key = "sort_levels_order", .parseAhead = true})
        .Checked(&SortModeConfigs::LevelsOrderProblem)
        .Json("LevelsBlocks", &SortModeConfigs::LevelsBlocks, {.key = "SortLevels_", .isMultiConfig = true, .parseAhead = true})
        .Checked([](SortModeConfigs& configs, const auto&) { return BlocksProblem(configs.LevelsBlocks); })
        .Json("ChangedLevelsBlocks", &SortModeConfigs::ChangedLevelsBlocks,
              {.key = "ChangedSortLevels_", .isMultiConfig = true})
        .Checked([](SortModeConfigs& configs, const auto&) { return BlocksProblem(configs.ChangedLevelsBlocks); })
        .Json("UndoConfig", &SortModeConfigs::UndoConfig, {.key = "sort_undo"})
        .Json("AdditionalBottleConfig", &SortModeConfigs::AdditionalBottleConfig, {.key = "sort_additional_bottle"})
        .Json("SortLimitedMovesConfig", &SortModeConfigs::SortLimitedMovesConfig, {.key = "sort_limited_moves_config"})
        .Json("ColorHintsConfig", &SortModeConfigs::ColorHintsConfig, {.key = "color_hints", .parseAhead = true})
        .Json("ColorHintsOverridenConfig", &SortModeConfigs::ColorHintsOverridenConfig,
              {.key = "color_hints_overriden"});
  }
};

}  // namespace Game
