#pragma once

namespace Game {

// The count-down clock of a level played against time (a limited-time challenge or a time-attack level);
// the challenges feature runs it.
class ILimitedTimeSystem {
 public:
  virtual ~ILimitedTimeSystem() = default;
  // Seconds left on the level: the limit less the time used.
  virtual float TimeLeft() const = 0;
};

}  // namespace Game
