/*
 * Looks up sort levels by id and checks the loaded configuration. A lookup searches the changed
 * blocks first and then the plain ones, ignoring letter case. The order check gathers ids from
 * both lists by the same rule, so an id that passes it can be found later.
 */
#include "game/SortGame/SortModeConfigs.h"

#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/configs/AutoConfigurableRegistry.h"
#include "game/SortGame/Rules/SortLevelPreparation.h"

MORDANE_AUTO_CONFIGURABLE(SortModeConfigs, Game::SortModeConfigs)

namespace Game {
namespace {

// The first match in block order wins and a later duplicate is never reached; null records are
// skipped.
std::shared_ptr<LevelContent> FindIn(const std::vector<LevelsBlock>& blocks, std::string_view levelId) {
  for (const LevelsBlock& block : blocks) {
    for (const auto& level : block.Levels) {
      if (level && engine::EqualsIgnoringCase(level->LevelId, levelId)) return level;
    }
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<LevelContent> SortModeConfigs::FindLevelContent(std::string_view levelId, bool& changed) const {
  std::shared_ptr<LevelContent> level = FindIn(ChangedLevelsBlocks, levelId);
  changed = level != nullptr;
  return changed ? level : FindIn(LevelsBlocks, levelId);
}

// Stops at the first problem, so one report can hide others further on.
Corvath::Configs::ConfigProblem SortModeConfigs::BlocksProblem(const std::vector<LevelsBlock>& blocks) {
  for (const LevelsBlock& block : blocks) {
    for (const auto& level : block.Levels) {
      if (!level) return "a level record is null";
      try {
        SortLevelPreparation::CheckPlayable(*level);
      } catch (const std::invalid_argument& error) {
        // CheckPlayable reports a bad level by throwing; its text becomes the problem, while
        // exceptions of unrelated types pass through.
        return error.what();
      }
    }
  }
  return std::nullopt;
}

// The ids are gathered once: the order names every level, and a search of the blocks for each would cost
// the square of the level count.
Corvath::Configs::ConfigProblem SortModeConfigs::LevelsOrderProblem(SortModeConfigs& configs,
                                                                    const Corvath::Configs::ConfigCheckContext&) {
  std::unordered_set<std::string> known;
  for (const auto* blocks : {&configs.ChangedLevelsBlocks, &configs.LevelsBlocks}) {
    for (const LevelsBlock& block : *blocks) {
      for (const auto& level : block.Levels) {
        // Lower-cased here and in the query below, so "MAIN_2" in a record answers "Main_2" in the
        // order.
        if (level) known.insert(engine::ToLowerAscii(level->LevelId));
      }
    }
  }
  return configs.LevelsOrder.Vantrel.Problem(
      [&](const std::string& id) { return known.contains(engine::ToLowerAscii(id)); });
}

std::shared_ptr<LevelContent> SortModeConfigs::GetLevelContent(std::string_view levelId) const {
  bool changed = false;
  std::shared_ptr<LevelContent> level = FindLevelContent(levelId, changed);
  engine::Log::Info("<color=yellow>Is level " + std::string(levelId) + " changed = " + (changed ? "True" : "False") +
                    "</color>");
  return level;
}

}  // namespace Game
