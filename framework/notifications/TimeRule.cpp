#include "framework/notifications/TimeRule.h"

#include <string>

namespace Corvath::Notifications {

namespace {

constexpr Saves::TimeSpan Day = std::chrono::hours(24);

Saves::TimeSpan LocalTimeOfDay(Saves::UtcTime utcTime, const platform::notifications::IDeviceClock& clock) {
  const auto local = utcTime + clock.UtcOffset(utcTime);
  const auto sinceMidnight = local - std::chrono::floor<std::chrono::days>(local);
  return std::chrono::duration_cast<Saves::TimeSpan>(sinceMidnight);
}

}  // namespace

bool TimeRule::FulFills(Saves::UtcTime utcTime, const platform::notifications::IDeviceClock& clock) const {
  if (!IsValid()) return true;
  const auto t = LocalTimeOfDay(utcTime, clock);
  return startTime_ < t && t < endTime_;
}

Saves::UtcTime TimeRule::Adjust(Saves::UtcTime utcTime, const platform::notifications::IDeviceClock& clock) const {
  if (!IsValid()) return utcTime;
  const auto t = LocalTimeOfDay(utcTime, clock);
  Saves::TimeSpan shift{};
  if (t < startTime_) {
    shift = startTime_ - t;
  } else if (t > endTime_) {
    // Moving back to the end would be earlier than asked; the next window opens tomorrow.
    shift = Day - t + startTime_;
  }
  return utcTime + std::chrono::duration_cast<std::chrono::milliseconds>(shift);
}

void from_json(const nlohmann::json& json, TimeRule& rule) {
  rule = TimeRule(Saves::ParseTimeSpan(json.at("startTime").get<std::string>()),
                  Saves::ParseTimeSpan(json.at("endTime").get<std::string>()));
}

}  // namespace Corvath::Notifications
