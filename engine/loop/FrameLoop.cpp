/*
 * Repeats a pass of polling events, stepping the engine and sleeping until the next planned frame
 * time. Quit and limits are tested before a pass and again before its sleep, so the last frame is
 * not followed by a wait.
 */
#include "engine/loop/FrameLoop.h"

#include <chrono>
#include <thread>

namespace engine {

FrameLoop::FrameLoop(Engine& engine, Sleeper sleeper, EventPump pump)
    : engine_(engine), sleeper_(std::move(sleeper)), pump_(std::move(pump)) {}

double FrameLoop::FrameInterval() const {
  // The engine's initial rate of -1 falls back to the default here, as does 0.
  const int rate = engine_.TargetFrameRate() > 0 ? engine_.TargetFrameRate() : kDefaultFrameRate;
  return 1.0 / rate;
}

bool FrameLoop::LimitReached(const RunLimits& limits, int frames, double startedAt) const {
  if (limits.frames && frames >= *limits.frames) return true;
  return limits.seconds && engine_.Clock().RealtimeSeconds() - startedAt >= *limits.seconds;
}

int FrameLoop::Run(const RunLimits& limits) {
  const IClock& clock = engine_.Clock();
  const double startedAt = clock.RealtimeSeconds();
  // At 10 frames a second, a first frame that takes 0.5 s moves the plan to max(0.1, 0.4) = 0.4,
  // so at most one interval of lateness is carried on.
  double nextFrameAt = startedAt;
  int frames = 0;
  while (!engine_.QuitRequested() && !LimitReached(limits, frames, startedAt)) {
    if (pump_ && !pump_()) break;
    if (engine_.ShouldRunFrames()) {
      engine_.Step();
      ++frames;
    }
    // Pace from the planned time, not from when the frame ended, unless we fell far behind.
    nextFrameAt = std::max(nextFrameAt + FrameInterval(), clock.RealtimeSeconds() - FrameInterval());
    if (!engine_.QuitRequested() && !LimitReached(limits, frames, startedAt)) sleeper_(nextFrameAt);
  }
  // Reached by a stopped pump and a limit too, not just by a quit request.
  engine_.NotifyQuitting();
  return frames;
}

FrameLoop::Sleeper SleepOn(const IClock& clock) {
  // Holds the clock by reference, so the clock must outlive the sleeper.
  return [&clock](double untilRealtime) {
    const double wait = untilRealtime - clock.RealtimeSeconds();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  };
}

}  // namespace engine
