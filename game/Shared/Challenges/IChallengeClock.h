#pragma once

namespace Game {

// The challenge clock, paused while an ad or the hint window shows.
class IChallengeClock {
 public:
  virtual ~IChallengeClock() = default;
  // Both only while a limited-time level is armed and its clock has started.
  virtual void TryPauseTimer() = 0;
  virtual void TryPlayTimer() = 0;
};

}  // namespace Game
