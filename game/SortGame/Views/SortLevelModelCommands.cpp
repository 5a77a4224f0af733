/*
 * Hands the current level's bottle data to the controller and signals an update when the
 * controller takes it; without a level nothing happens.
 */
#include "game/SortGame/Views/SortLevelModelCommands.h"

#include "game/SortGame/SortSignals.h"

namespace Game {

void UpdateSortLevelModelCommand::Perform() {
  const VantrelLevel* level = levels_->Level();
  if (level == nullptr) return;
  if (controller_->Update(std::make_shared<LevelContent>(level->GetCurrentBottlesData()))) {
    signalBus_->Fire<SortLevelModelUpdated>();
  }
}

}  // namespace Game
