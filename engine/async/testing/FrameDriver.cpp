/*
 * Plays the frame loop by hand: each frame first moves the clock, then runs the runtime's work, so
 * timers see the new time.
 */
#include "engine/async/testing/FrameDriver.h"

#include <chrono>
#include <thread>

namespace engine::testing {

FrameDriver::FrameDriver(int workerThreads) : runtime_(clock_, workerThreads), scope_(runtime_) {}

void FrameDriver::RunFrame(double seconds) {
  clock_.Advance(seconds);
  runtime_.RunFrameWork(++frame_);
}

bool FrameDriver::RunUntil(const std::function<bool()>& done, int maxFrames, double seconds) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::microseconds(100));
    RunFrame(seconds);
  }
  // The last frame may have fulfilled the condition, so it is checked once more.
  return done();
}

}  // namespace engine::testing
