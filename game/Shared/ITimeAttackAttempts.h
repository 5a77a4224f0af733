#pragma once

namespace Game {

// The time attack's saved attempt count, for the level screen's restart button; the time-attack feature
// answers. None bound: no time attack runs.
class ITimeAttackAttempts {
 public:
  virtual ~ITimeAttackAttempts() = default;
  virtual bool IsTimeAttackRunning() const = 0;
  // Adds one attempt and saves it.
  virtual void AddAttempt() = 0;
};

}  // namespace Game
