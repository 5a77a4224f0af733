#pragma once

#include <chrono>

#include <nlohmann/json.hpp>

#include "framework/saves/SaveTime.h"
#include "platform/notifications/DeviceClock.h"

namespace Corvath::Notifications {

// A window of the device's local day for notification times. A rule whose end is before its start is not
// valid and allows every time.
class TimeRule {
 public:
  TimeRule() = default;
  TimeRule(Saves::TimeSpan startTime, Saves::TimeSpan endTime) : startTime_(startTime), endTime_(endTime) {}

  bool IsValid() const { return endTime_ >= startTime_; }
  // Strictly inside the window.
  bool FulFills(Saves::UtcTime utcTime, const platform::notifications::IDeviceClock& clock) const;
  // The time moved into the window, never earlier than asked: before the window, to its start that day;
  // after it, to its start the next day. A time inside or exactly at a bound stays.
  Saves::UtcTime Adjust(Saves::UtcTime utcTime, const platform::notifications::IDeviceClock& clock) const;

  Saves::TimeSpan StartTime() const { return startTime_; }
  Saves::TimeSpan EndTime() const { return endTime_; }

 private:
  Saves::TimeSpan startTime_{};
  Saves::TimeSpan endTime_{};
};

// {"startTime": "09:00:00", "endTime": "21:00:00"}
void from_json(const nlohmann::json& json, TimeRule& rule);

}  // namespace Corvath::Notifications
