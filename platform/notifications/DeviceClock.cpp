/*
 * Reads the system clock through the stepped reading, cut to whole milliseconds, and asks the
 * system's zone rules for offsets.
 */
#include "platform/notifications/DeviceClock.h"

#include <ctime>

namespace platform::notifications {

UtcTime SystemDeviceClock::UtcNow() const {
  using Seconds = std::chrono::duration<double>;
  const Seconds now = std::chrono::system_clock::now().time_since_epoch();
  const Seconds seen(stepped_.Seconds(now.count()));
  return UtcTime(std::chrono::duration_cast<std::chrono::milliseconds>(seen));
}

std::chrono::seconds SystemDeviceClock::UtcOffset(UtcTime at) const {
  // The offset is looked up for the given moment, not for now, because summer time can change it.
  const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  localtime_r(&seconds, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace platform::notifications
