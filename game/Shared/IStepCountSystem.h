#pragma once

namespace Game {

// A mode's count of moves on the current level, for analytics; each mode implements its own.
class IStepCountSystem {
 public:
  virtual ~IStepCountSystem() = default;
  virtual int StepCount() const = 0;
  virtual void SetStepCount(int count) = 0;
  virtual void IncrementStep() = 0;
  virtual void ResetStepCount() = 0;
};

}  // namespace Game
