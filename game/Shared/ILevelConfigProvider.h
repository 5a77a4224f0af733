#pragma once

#include <memory>
#include <string_view>

#include "game/Shared/LevelConfig.h"

namespace Game {

class ILevelConfigProvider {
 public:
  virtual ~ILevelConfigProvider() = default;
  // The record of the id; std::invalid_argument when none has it.
  virtual std::shared_ptr<LevelConfig> GetConfigFor(std::string_view levelId) const = 0;
};

}  // namespace Game
