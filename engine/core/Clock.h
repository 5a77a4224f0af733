#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <stdexcept>

namespace engine {

// The engine's source of real (wall-clock, monotonic) time. Nothing else in the program reads the system
// clock for elapsed time: tests swap in a ManualClock and advance it exactly.
class IClock {
 public:
  virtual ~IClock() = default;
  // Seconds of real time since the clock was created.
  virtual double RealtimeSeconds() const = 0;
};

class SystemClock final : public IClock {
 public:
  SystemClock() : start_(std::chrono::steady_clock::now()) {}
  double RealtimeSeconds() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

// A clock that moves only when told to; safe to read from any thread.
class ManualClock final : public IClock {
 public:
  double RealtimeSeconds() const override { return now_.load(); }
  void Advance(double seconds) { now_.store(now_.load() + seconds); }
  void Set(double seconds) { now_.store(seconds); }

 private:
  std::atomic<double> now_{0.0};
};

// A clock that moves one fixed step a frame however long the frame took (`--fixed-fps N`): every time the
// game reads is then a count of frames, and a run takes as long as its work. The loop calls Advance between
// frames; safe to read from any thread.
class FixedStepClock final : public IClock {
 public:
  explicit FixedStepClock(int framesPerSecond) : framesPerSecond_(framesPerSecond) {
    if (framesPerSecond <= 0) throw std::invalid_argument("a fixed-step clock needs a positive frame rate");
  }
  // Steps times the step, so that no rounding piles up over a long run.
  double RealtimeSeconds() const override { return static_cast<double>(steps_.load()) / framesPerSecond_; }
  void Advance() { steps_.fetch_add(1); }
  double StepSeconds() const { return 1.0 / framesPerSecond_; }
  int FramesPerSecond() const { return framesPerSecond_; }

 private:
  int framesPerSecond_;
  std::atomic<std::int64_t> steps_{0};
};

}  // namespace engine
