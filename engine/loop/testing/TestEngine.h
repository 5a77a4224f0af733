#pragma once

#include <memory>

#include "engine/core/Clock.h"
#include "engine/loop/Engine.h"

namespace engine::testing {

// An engine on a manual clock: each Frame() advances real time by a fixed step and runs one frame.
class TestEngine {
 public:
  explicit TestEngine(double frameSeconds = 1.0 / 60.0)
      : clock_(std::make_shared<ManualClock>()), engine_(EngineSettings{clock_}), frameSeconds_(frameSeconds) {}

  Engine& Get() { return engine_; }
  World& GetWorld() { return engine_.GetWorld(); }
  ManualClock& Clock() { return *clock_; }

  void Frame() {
    clock_->Advance(frameSeconds_);
    engine_.Step();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Runs frames until `seconds` of real time have passed.
  void Seconds(double seconds) {
    const double until = clock_->RealtimeSeconds() + seconds - 1e-9;
    while (clock_->RealtimeSeconds() < until) Frame();
  }

 private:
  std::shared_ptr<ManualClock> clock_;
  Engine engine_;
  double frameSeconds_;
};

}  // namespace engine::testing
