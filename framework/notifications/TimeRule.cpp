#include "framework/notifications/TimeRule.h"

#include <string>

namespace Corvath::Notifications {

namespace {

using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

LocalTime ToLocal(Saves::UtcTime utcTime, const platform::notifications::IDeviceClock& clock) {
  return LocalTime((utcTime + clock.UtcOffset(utcTime)).time_since_epoch());
}

Saves::TimeSpan LocalTimeOfDay(Saves::UtcTime utcTime, const platform::notifications::IDeviceClock& clock) {
  const LocalTime local = ToLocal(utcTime, clock);
  return std::chrono::duration_cast<Saves::TimeSpan>(local - std::chrono::floor<std::chrono::days>(local));
}

// The moment that wall-clock time stands for. The offset is the one in force then, not the one of the time
// asked: a daylight-saving change may lie between the two. Asking twice settles a guess made across a change.
Saves::UtcTime ToUtc(LocalTime local, const platform::notifications::IDeviceClock& clock, Saves::UtcTime near) {
  Saves::UtcTime utc = near;
  for (int i = 0; i < 2; ++i) utc = Saves::UtcTime(local.time_since_epoch() - clock.UtcOffset(utc));
  return utc;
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
  if (t >= startTime_ && t <= endTime_) return utcTime;
  // Moving back to the end would be earlier than asked; after the window, the next one opens tomorrow.
  const auto day = std::chrono::floor<std::chrono::days>(ToLocal(utcTime, clock)) +
                   std::chrono::days(t > endTime_ ? 1 : 0);
  return ToUtc(day + std::chrono::duration_cast<std::chrono::milliseconds>(startTime_), clock, utcTime);
}

void from_json(const nlohmann::json& json, TimeRule& rule) {
  rule = TimeRule(Saves::ParseTimeSpan(json.at("startTime").get<std::string>()),
                  Saves::ParseTimeSpan(json.at("endTime").get<std::string>()));
}

}  // namespace Corvath::Notifications
