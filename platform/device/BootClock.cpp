/*
 * Reads CLOCK_BOOTTIME, which also counts time spent suspended, and passes it through the stepped
 * reading before converting to milliseconds.
 */
#include "platform/device/BootClock.h"

#include <time.h>

namespace platform {

double BootClock::ElapsedRealtimeMilliseconds() const {
  timespec now{};
  if (::clock_gettime(CLOCK_BOOTTIME, &now) != 0) return 0;
  const double seconds = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1.0e9;
  return stepped_.Seconds(seconds) * 1000.0;
}

}  // namespace platform
