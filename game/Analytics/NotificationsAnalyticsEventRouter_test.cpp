// Scheduled and delivered notifications as events, with their show time in UTC seconds and local time.
#include "game/Analytics/NotificationsAnalyticsEventRouter.h"

#include <gtest/gtest.h>

#include <chrono>

#include "framework/analytics/testing/RecordingAnalytics.h"
#include "game/Shared/Notifications/NotificationSignals.h"
#include "game/Shared/testing/ManualDeviceClock.h"

namespace Game {
namespace {

using Corvath::Analytics::DateTime;
using Corvath::Analytics::ParameterValue;
using namespace std::chrono;

// Runs the router on a real signal bus, with a recorder in place of the analytics service and a
// clock whose offset the test sets.
class NotificationsAnalyticsTest : public ::testing::Test {
 protected:
  NotificationsAnalyticsTest() {
    // Both signals are declared before a router subscribes to them.
    signals_->DeclareSignal<NotificationDelivered>();
    signals_->DeclareSignal<NotificationIntended>();
  }
  // A router on a device clock at that offset from UTC.
  NotificationsAnalyticsEventRouter& RouterAt(seconds offset) {
    clock_ = std::make_shared<testing::ManualDeviceClock>(platform::notifications::UtcTime{}, offset);
    // On a second call emplace destroys the earlier router with its subscriptions, so a signal is
    // not reported twice.
    router_.emplace(analytics_, signals_, clock_);
    // Initialising the router is what makes it subscribe; without it the fired signals would leave
    // no events.
    router_->Initialize();
    return *router_;
  }

  std::shared_ptr<engine::SignalBus> signals_ = std::make_shared<engine::SignalBus>();
  std::shared_ptr<Corvath::Analytics::testing::RecordingAnalytics> analytics_ =
      std::make_shared<Corvath::Analytics::testing::RecordingAnalytics>();
  std::shared_ptr<testing::ManualDeviceClock> clock_;
  std::optional<NotificationsAnalyticsEventRouter> router_;
};

TEST_F(NotificationsAnalyticsTest, BothKindsCarryTheNotificationAndItsShowTimeInTheDevicesLocalTime) {
  RouterAt(hours(2));
  // 12:00 UTC on the day the test runs in the past, with a few milliseconds that the seconds drop.
  const sys_days day = year{2026} / December / 28;
  const Corvath::Notifications::Notification notification{
      .Id = 7, .Title = "Come back", .Text = "Your puzzle waits", .ShowTime = day + hours(12) + milliseconds(250)};
  // Worked out from noon without the 250 milliseconds, so a router that rounded up would fail.
  const std::int64_t unix = duration_cast<seconds>((day + hours(12)).time_since_epoch()).count();
  signals_->Fire(NotificationIntended{notification});
  signals_->Fire(NotificationDelivered{notification});

  // Names come in the order the signals were fired, and only for events sent under this tag.
  EXPECT_EQ(analytics_->Names("firebase"), (std::vector<std::string>{"NotificationIntended", "NotificationDelivered"}));
  for (const auto& event : analytics_->Events()) {
    std::vector<std::pair<std::string, ParameterValue>> parameters(event.Parameters.begin(), event.Parameters.end());
    // Compared as a list, so the order of the parameters is checked as well as their values. The
    // 7200 is the two-hour offset in seconds.
    const std::vector<std::pair<std::string, ParameterValue>> expected{{"id", std::int32_t{7}},
                                                                       {"title", std::string("Come back")},
                                                                       {"text", std::string("Your puzzle waits")},
                                                                       {"timestamp", std::int64_t{unix}},
                                                                       {"showTime", DateTime{unix, 7200}}};
    EXPECT_EQ(parameters, expected) << event.Name;
  }
  // The text form adds the offset: 12:00 UTC plus two hours is 14:00.
  EXPECT_EQ(Corvath::Analytics::ToText(*analytics_->Events()[0].Parameters.Find("showTime")), "12/28/2026 14:00:00");
}

TEST_F(NotificationsAnalyticsTest, TheLocalTimeFollowsTheDevicesOffsetEitherSideOfUtc) {
  struct Case {
    seconds offset;
    const char* local;
  };
  const sys_days day = year{2026} / December / 28;
  // Noon less five hours is 07:00 on the same day, while noon plus thirteen is 01:00 on the next,
  // so the date has to roll over too.
  for (const Case& c : {Case{hours(0), "12/28/2026 12:00:00"}, Case{-hours(5), "12/28/2026 07:00:00"},
                        Case{hours(13), "12/29/2026 01:00:00"}}) {
    // The recorder is shared by the cases, so it is emptied to make this case's event the first
    // one.
    analytics_->Clear();
    RouterAt(c.offset);
    signals_->Fire(NotificationIntended{{.Id = 1, .ShowTime = day + hours(12)}});
    // Stops the test before the next line could index an empty list, and shows that the router of
    // the previous case no longer reports.
    ASSERT_EQ(analytics_->Events().size(), 1u);
    EXPECT_EQ(Corvath::Analytics::ToText(*analytics_->Events()[0].Parameters.Find("showTime")), c.local);
  }
}

}  // namespace
}  // namespace Game
