#pragma once

#include <chrono>

#include "engine/async/WorkerPool.h"
#include "engine/core/Clock.h"

namespace engine {

// What happens between two frames of a run on a fixed-step clock. The wait is real: the work the frame
// handed to the worker pool (saves, files, HTTP) finishes first, so that what it posts back is there for the
// next frame whatever the machine's load; then the clock moves one step. Work that runs past the cap (a hung
// job, a slow server) no longer holds frames back: until the pool is idle again each frame waits at most one
// step of real time, so frames keep the pace of the system clock and outside time-outs keep their meaning.
class FixedStepPacer {
 public:
  static constexpr std::chrono::seconds kDefaultCap{10};

  FixedStepPacer(FixedStepClock& clock, WorkerPool& pool, std::chrono::steady_clock::duration cap = kDefaultCap);

  void BetweenFrames();

 private:
  FixedStepClock& clock_;
  WorkerPool& pool_;
  std::chrono::steady_clock::duration cap_;
  bool overCap_ = false;
};

}  // namespace engine
