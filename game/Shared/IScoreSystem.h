#pragma once

#include <cstdint>

namespace Game {

// A mode's score of a won level, for the player's rank; each mode implements its own.
class IScoreSystem {
 public:
  virtual ~IScoreSystem() = default;
  virtual bool IsActive() const = 0;
  virtual std::int32_t Score() const = 0;
  virtual void SetScore(std::int32_t score) = 0;
  virtual void OnLevelCompleting() = 0;
  virtual void CountScore() = 0;
};

}  // namespace Game
