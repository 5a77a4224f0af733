#pragma once

#include <cstdint>
#include <memory>

#include "game/Shared/GameMode.h"
#include "game/Shared/Level.h"

namespace Game {

class ILevelBuilder {
 public:
  virtual ~ILevelBuilder() = default;
  // Throws when the level order names an id without a record or the area template is missing.
  virtual std::shared_ptr<Level> BuildLevel(std::int32_t levelNumber, GameMode mode) = 0;
};

}  // namespace Game
