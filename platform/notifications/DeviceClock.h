#pragma once

#include <chrono>

#include "engine/loop/SteppedReading.h"

namespace platform::notifications {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

// The device's calendar clock and time zone; notification schedules ask it so that tests can set both.
class IDeviceClock {
 public:
  virtual ~IDeviceClock() = default;
  virtual UtcTime UtcNow() const = 0;
  // Local time minus UTC at that moment.
  virtual std::chrono::seconds UtcOffset(UtcTime at) const = 0;
};

// The system's calendar; on a fixed-step run it moves with the frames from the date the run started at.
class SystemDeviceClock final : public IDeviceClock {
 public:
  UtcTime UtcNow() const override;
  std::chrono::seconds UtcOffset(UtcTime at) const override;

 private:
  mutable engine::SteppedReading stepped_;
};

}  // namespace platform::notifications
