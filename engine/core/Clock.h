#pragma once

#include <atomic>
#include <chrono>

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

}  // namespace engine
