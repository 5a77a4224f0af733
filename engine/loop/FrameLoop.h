#pragma once

#include <functional>
#include <optional>

#include "engine/loop/Engine.h"

namespace engine {

struct RunLimits {
  std::optional<int> frames;
  std::optional<double> seconds;  // of the engine clock (game seconds on a fixed-step clock)
};

// Runs frames until the engine is asked to quit or a limit is reached, paced to the target frame rate
// (60 frames a second when none is set). While frames should not run (paused in the background), only the
// platform's events are polled.
class FrameLoop {
 public:
  // Waits until the given real time; the default sleeps. Tests pass one that advances a manual clock, and
  // a run on a fixed-step clock one that waits for the frame's outside work and steps the clock instead.
  using Sleeper = std::function<void(double untilRealtime)>;
  // Polls the platform between frames (window events); answers false to stop.
  using EventPump = std::function<bool()>;

  FrameLoop(Engine& engine, Sleeper sleeper, EventPump pump = {});

  // Answers the number of frames run.
  int Run(const RunLimits& limits);

  static constexpr int kDefaultFrameRate = 60;

 private:
  bool LimitReached(const RunLimits& limits, int frames, double startedAt) const;
  double FrameInterval() const;

  Engine& engine_;
  Sleeper sleeper_;
  EventPump pump_;
};

// Sleeps the calling thread until the clock reads the given time.
FrameLoop::Sleeper SleepOn(const IClock& clock);

}  // namespace engine
