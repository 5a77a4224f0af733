/*
 * Turns a level number into a Level by way of its order entry, its shared record and a cached area
 * template.
 */
#include "game/Shared/LevelAreas/LevelAreaBuilder.h"

#include "game/Shared/LevelAreaTemplates.h"

namespace Game {

std::shared_ptr<Level> LevelAreaBuilder::BuildLevel(std::int32_t levelNumber, GameMode mode) {
  const LevelOrder order = configs_->LevelsOrder.GetLevelOrder(levelNumber, mode);
  std::shared_ptr<LevelConfig> config = levelConfigs_->GetConfigFor(order.LevelId());
  // A missing area throws here, before the shared record's tutorial flag is changed. The reference
  // stays valid because std::map doesn't move its entries.
  const LevelAreaTemplate& area = AreaFor(config->AreaId, mode);
  // The shared record carries the flag of the order it was last built from.
  config->IsTutorial = order.IsTutorial();
  return std::make_shared<Level>(levelNumber, std::move(config), area);
}

const LevelAreaTemplate& LevelAreaBuilder::AreaFor(const std::string& areaId, GameMode mode) {
  if (const auto cached = areas_.find(areaId); cached != areas_.end()) return cached->second;
  // Loading comes before the insert, so a failed load leaves no entry and the next call tries
  // again.
  return areas_.emplace(areaId, LevelAreaTemplate{LevelAreaTemplates::Load(templates_, areaId, mode)}).first->second;
}

}  // namespace Game
