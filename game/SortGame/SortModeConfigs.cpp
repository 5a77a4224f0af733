#include "game/SortGame/SortModeConfigs.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/configs/AutoConfigurableRegistry.h"

MORDANE_AUTO_CONFIGURABLE(SortModeConfigs, Game::SortModeConfigs)

namespace Game {
namespace {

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

std::shared_ptr<LevelContent> SortModeConfigs::GetLevelContent(std::string_view levelId) const {
  bool changed = false;
  std::shared_ptr<LevelContent> level = FindLevelContent(levelId, changed);
  engine::Log::Info("<color=yellow>Is level " + std::string(levelId) + " changed = " + (changed ? "True" : "False") +
                    "</color>");
  return level;
}

}  // namespace Game
