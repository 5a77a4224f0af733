/*
 * Holds the next frame until the worker pool is idle or a time limit passes, then advances the
 * clock by one step.
 */
#include "engine/loop/FixedStepPacer.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

FixedStepPacer::FixedStepPacer(FixedStepClock& clock, WorkerPool& pool, std::chrono::steady_clock::duration cap)
    : clock_(clock), pool_(pool), cap_(cap) {}

void FixedStepPacer::BetweenFrames() {
  if (!overCap_) {
    // The warning comes once per overrun, as overCap_ sends later calls to the other branch.
    if (!pool_.WaitUntilIdle(cap_)) {
      overCap_ = true;
      Log::Warning("Work on the worker pool still runs after " +
                   std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(cap_).count()) +
                   " ms; frames go on at real-time pace until it is done");
    }
  } else {
    const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(clock_.StepSeconds()));
    // Going idle within one step, 20 ms at 50 steps a second, restores the full cap for the next
    // call.
    if (pool_.WaitUntilIdle(step)) overCap_ = false;
  }
  clock_.Advance();
}

}  // namespace engine
