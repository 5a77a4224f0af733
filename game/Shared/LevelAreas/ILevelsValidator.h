#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Shared/LevelConfig.h"

namespace Game {

// A development report of level records against the level area templates.
class ILevelsValidator {
 public:
  virtual ~ILevelsValidator() = default;
  virtual std::string Validate(const std::vector<std::shared_ptr<LevelConfig>>& configs) = 0;
};

}  // namespace Game
