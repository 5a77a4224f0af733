/*
 * Logs the number of appliers, then runs them one after another with no suspension in between.
 */
#include "game/Shop/Flow/UpdateLevelSkinsCommand.h"

#include <string>

#include "engine/core/Log.h"

namespace Game::Shop {

engine::Task<void> UpdateLevelSkinsCommand::Execute() {
  engine::Log::Info("Update skins " + std::to_string(appliers_.size()));
  for (const auto& applier : appliers_) applier->UpdateViews();
  co_return;
}

}  // namespace Game::Shop
