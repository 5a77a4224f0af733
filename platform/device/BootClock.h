#pragma once

namespace platform {

// The device's monotonic clock since boot, which moving the calendar clock does not change.
class IBootClock {
 public:
  virtual ~IBootClock() = default;
  // Milliseconds since boot; 0 when the clock cannot be read.
  virtual double ElapsedRealtimeMilliseconds() const = 0;
};

class BootClock final : public IBootClock {
 public:
  double ElapsedRealtimeMilliseconds() const override;
};

}  // namespace platform
