#pragma once

#include "engine/loop/SteppedReading.h"

namespace platform {

// The device's monotonic clock since boot, which moving the calendar clock does not change.
class IBootClock {
 public:
  virtual ~IBootClock() = default;
  // Milliseconds since boot; 0 when the clock cannot be read.
  virtual double ElapsedRealtimeMilliseconds() const = 0;
};

// CLOCK_BOOTTIME; on a fixed-step run it moves with the frames from its reading when the run first asked.
class BootClock final : public IBootClock {
 public:
  double ElapsedRealtimeMilliseconds() const override;

 private:
  mutable engine::SteppedReading stepped_;
};

}  // namespace platform
