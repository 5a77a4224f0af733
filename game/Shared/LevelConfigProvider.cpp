/*
 * Looks up level records by id with a linear search; GetConfigFor turns a miss into a logged error
 * and an exception.
 */
#include "game/Shared/LevelConfigProvider.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace Game {

std::shared_ptr<LevelConfig> LevelConfigProvider::Find(const std::vector<std::shared_ptr<LevelConfig>>& configs,
                                                       std::string_view levelId) {
  for (const auto& config : configs) {
    // Null entries are skipped. The caller shares the record itself, so a change made through the
    // result shows everywhere.
    if (config && config->LevelId == levelId) return config;
  }
  return nullptr;
}

std::shared_ptr<LevelConfig> LevelConfigProvider::GetConfigFor(std::string_view levelId) const {
  if (std::shared_ptr<LevelConfig> config = Find(configs_->LevelConfigs, levelId)) return config;
  const std::string message = "Cannot find config for " + std::string(levelId);
  engine::Log::Error(message);
  throw std::invalid_argument(message);
}

}  // namespace Game
