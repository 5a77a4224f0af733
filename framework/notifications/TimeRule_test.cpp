#include "framework/notifications/TimeRule.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace Corvath::Notifications
