#pragma once

#include <functional>

#include "engine/async/AsyncRuntime.h"
#include "engine/core/Clock.h"

namespace engine::testing {

// Stands in for the frame loop in tests: owns a manual clock and a current runtime, and runs one frame's
// asynchronous work at a time. Frame 0 is the frame the test body starts in.
class FrameDriver {
 public:
  explicit FrameDriver(int workerThreads = 2);

  ManualClock& Clock() { return clock_; }
  AsyncRuntime& Runtime() { return runtime_; }
  int Frame() const { return frame_; }

  // Advances the clock by `seconds`, moves to the next frame and runs its work.
  void RunFrame(double seconds = 1.0 / 60);
  // Runs frames until `done` holds (checked before each frame) or `maxFrames` have run; says whether it held.
  // Between frames it yields the processor, so that pool threads get on with their work.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 10000, double seconds = 1.0 / 60);

 private:
  ManualClock clock_;
  AsyncRuntime runtime_;
  AsyncRuntime::Scope scope_;
  int frame_ = 0;
};

}  // namespace engine::testing
