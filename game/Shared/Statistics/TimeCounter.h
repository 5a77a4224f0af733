#pragma once

#include "engine/di/ITickable.h"
#include "engine/ui/UiEvent.h"

namespace Game {

// A count-up timer that raises OnTimeReached once it reaches its limit, then waits paused at 0.
class ITimeCounter {
 public:
  virtual ~ITimeCounter() = default;
  virtual engine::UiEvent<>& OnTimeReached() = 0;
  virtual float Time() const = 0;
  virtual bool IsPaused() const = 0;
  virtual void Init(int maxTime) = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
};

// Counts unscaled frame time; every user gets its own (the container ticks it each frame).
class TimeCounter final : public ITimeCounter, public engine::ITickable {
 public:
  engine::UiEvent<>& OnTimeReached() override { return onTimeReached_; }
  float Time() const override { return time_; }
  bool IsPaused() const override { return isPaused_; }
  float MaxTime() const { return maxTime_; }
  void Init(int maxTime) override;
  void Pause() override { isPaused_ = true; }
  void Resume() override { isPaused_ = false; }
  void Tick() override;

 private:
  float time_ = 0;
  float maxTime_ = 0;
  bool isPaused_ = false;
  engine::UiEvent<> onTimeReached_;
};

}  // namespace Game
