#pragma once

#include "engine/ui/UiEvent.h"
#include "game/Shared/Challenges/ILimitedTimeSystem.h"

namespace Game {

// What the count-down view follows of the level clock: the time used, the limit, and its events.
class ILevelClock : public ILimitedTimeSystem {
 public:
  // Seconds used on the level, and the limit the views and stars subtract them from.
  virtual float TimeCount() const = 0;
  virtual float TimeLimit() const = 0;
  // The clock starts or resumes; the time changed (and once when armed); the limit was reached.
  virtual engine::UiEvent<>& Started() = 0;
  virtual engine::UiEvent<>& Ticked() = 0;
  virtual engine::UiEvent<>& ReachedMaxTime() = 0;
};

}  // namespace Game
