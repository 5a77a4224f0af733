/*
 * Tests moving a time into a daily window and asking whether it lies inside one. The first two
 * tests use a clock with one constant offset, so expected local times are plain arithmetic. The
 * last sets the process's zone and uses the system clock, so that the offset differs between the
 * time asked and the answer.
 */
#include "framework/notifications/TimeRule.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Corvath::Notifications {
namespace {

using namespace std::chrono_literals;
using platform::notifications::UtcTime;

class ZoneClock final : public platform::notifications::IDeviceClock {
 public:
  explicit ZoneClock(std::chrono::seconds offset) : offset_(offset) {}
  UtcTime UtcNow() const override { return {}; }
  std::chrono::seconds UtcOffset(UtcTime) const override { return offset_; }

 private:
  std::chrono::seconds offset_;
};

// A moment given in the device's local time (UTC+2) on 2024-05-01.
UtcTime Local(std::chrono::minutes timeOfDay) {
  // Taking off the 2 h offset turns local time into UTC, so Local(9h) is 07:00 UTC. Values over 24
  // h run into the next day: Local(33h) is 09:00 on 2 May. The result fits only a ZoneClock made
  // with 2h.
  return UtcTime(std::chrono::sys_days(std::chrono::year(2024) / 5 / 1)) + timeOfDay - 2h;
}

TEST(TimeRuleTest, AdjustMovesIntoTheWindowAndNeverEarlier) {
  const ZoneClock clock(2h);
  const TimeRule rule(9h, 21h);
  const struct {
    std::chrono::minutes asked, answer;
  } cases[] = {
      {7h + 30min, 9h},            // before the window: its start that day
      {22h + 15min, 24h + 9h},     // after it: the next day's start, not 21:00 before the time asked
      {9h, 9h},                    // bounds stay
      {21h, 21h},
      {13h, 13h},
  };
  for (const auto& [asked, answer] : cases) {
    EXPECT_EQ(rule.Adjust(Local(asked), clock), Local(answer)) << asked.count();
    EXPECT_GE(rule.Adjust(Local(asked), clock), Local(asked));
  }
  EXPECT_TRUE(rule.FulFills(Local(13h), clock));
  // A bound does not fulfil the rule although Adjust leaves it in place, so an adjusted time need
  // not pass FulFills.
  EXPECT_FALSE(rule.FulFills(Local(9h), clock));
  EXPECT_FALSE(rule.FulFills(Local(22h), clock));
}

TEST(TimeRuleTest, AnInvertedRuleChangesNothingAndAlwaysHolds) {
  const ZoneClock clock(2h);
  const auto rule = nlohmann::json::parse(R"({"startTime": "21:00:00", "endTime": "09:00:00"})").get<TimeRule>();
  EXPECT_FALSE(rule.IsValid());
  EXPECT_EQ(rule.Adjust(Local(23h), clock), Local(23h));
  EXPECT_TRUE(rule.FulFills(Local(12h), clock));
}

// Sets the process's time zone while it lives, and the one before after.
class TimeZoneScope {
 public:
  explicit TimeZoneScope(const char* zone) {
    // Copied into a string because the setenv below may overwrite or free the text getenv points
    // to.
    if (const char* before = std::getenv("TZ")) previous_ = before;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~TimeZoneScope() {
    if (previous_) {
      ::setenv("TZ", previous_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  // A copy would restore the earlier zone a second time, at the end of its own life.
  TimeZoneScope(const TimeZoneScope&) = delete;
  TimeZoneScope& operator=(const TimeZoneScope&) = delete;

 private:
  std::optional<std::string> previous_;
};

UtcTime Utc(std::chrono::year_month_day date, std::chrono::minutes timeOfDay) {
  return UtcTime(std::chrono::sys_days(date)) + timeOfDay;
}

TEST(TimeRuleTest, AMovedTimeKeepsTheWallClockAcrossADaylightSavingChange) {
  const TimeZoneScope berlin("Europe/Berlin");
  const platform::notifications::SystemDeviceClock clock;
  const TimeRule rule(9h, 21h);
  using std::chrono::October;
  using std::chrono::March;
  using std::chrono::year;
  // Summer time ends on 2024-10-27 (03:00 UTC+2 -> 02:00 UTC+1) and begins on 2024-03-31 (02:00 UTC+1 ->
  // 03:00 UTC+2); every answer is 09:00 local on the day of the change.
  const struct {
    const char* what;
    UtcTime asked, answer;
  } cases[] = {
      {"22:15 on the autumn eve", Utc(year(2024) / October / 26, 20h + 15min), Utc(year(2024) / October / 27, 8h)},
      {"01:30 before the autumn change", Utc(year(2024) / October / 26, 23h + 30min), Utc(year(2024) / October / 27, 8h)},
      {"22:15 on the spring eve", Utc(year(2024) / March / 30, 21h + 15min), Utc(year(2024) / March / 31, 7h)},
      {"01:30 before the spring change", Utc(year(2024) / March / 31, 30min), Utc(year(2024) / March / 31, 7h)},
  };
  // First row traced: 22:15 on 26 October is 20:15 UTC at +2, and 09:00 on the 27th is 08:00 UTC
  // at +1. Keeping the offset of the asked time would give 07:00 UTC, which is 08:00 on the wall.
  for (const auto& [what, asked, answer] : cases) EXPECT_EQ(rule.Adjust(asked, clock), answer) << what;
}

}  // namespace
}  // namespace Corvath::Notifications
