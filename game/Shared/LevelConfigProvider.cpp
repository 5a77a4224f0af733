#include "game/Shared/LevelConfigProvider.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace Game {

std::shared_ptr<LevelConfig> LevelConfigProvider::GetConfigFor(std::string_view levelId) const {
  for (const auto& config : configs_->LevelConfigs) {
    if (config && config->LevelId == levelId) return config;
  }
  const std::string message = "Cannot find config for " + std::string(levelId);
  engine::Log::Error(message);
  throw std::invalid_argument(message);
}

}  // namespace Game
