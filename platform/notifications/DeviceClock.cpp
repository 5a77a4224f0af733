#include "platform/notifications/DeviceClock.h"

#include <ctime>

namespace platform::notifications {

UtcTime SystemDeviceClock::UtcNow() const {
  return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemDeviceClock::UtcOffset(UtcTime at) const {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  localtime_r(&seconds, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace platform::notifications
