#pragma once

#include <cstdint>
#include <memory>

#include "game/Shared/GameMode.h"
#include "game/Shared/Level.h"

namespace Game {

// Which mode is played, which level of it, and what that level is.
class ILevelProvider {
 public:
  virtual ~ILevelProvider() = default;

  // During a challenge its level in its mode (the time-attack level in the sort mode's time attack),
  // otherwise the mode's own counter.
  virtual std::int32_t CurrentLevelNumber() = 0;
  // None until a level could be built.
  virtual std::shared_ptr<Level> CurrentLevel() const = 0;
  virtual void MoveToNext() = 0;
  virtual void MoveTo(std::int32_t levelNumber) = 0;
  // Built for the current mode; changes nothing.
  virtual std::shared_ptr<Level> GetLevelByNumber(std::int32_t levelNumber) = 0;
  virtual bool IsTutorialLevel() = 0;
  virtual std::int32_t TutorialLevelsCount() const = 0;
  virtual GameMode CurrentMode() const = 0;
  virtual std::int32_t MordaneAttemptsCount() const = 0;
  virtual void SetMordaneAttemptsCount(std::int32_t count) = 0;
  virtual std::int32_t SortAttemptsCount() const = 0;
  virtual void SetSortAttemptsCount(std::int32_t count) = 0;
  // Levels moved past since the last mode switch.
  virtual std::int32_t CurrentSessionPlayedLevelsCount() const = 0;
};

}  // namespace Game
