#include "platform/device/BootClock.h"

#include <time.h>

namespace platform {

double BootClock::ElapsedRealtimeMilliseconds() const {
  timespec now{};
  if (::clock_gettime(CLOCK_BOOTTIME, &now) != 0) return 0;
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

}  // namespace platform
