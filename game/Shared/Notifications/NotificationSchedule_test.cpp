/*
 * Tests the two notification commands against a recording service, a clock set by hand and a
 * preferences store in a temporary folder. Scheduling turns the configured reminders into pending
 * notifications, takes their ids from the stored last id, writes the next free id back and
 * announces it. Reporting fires a signal for each delivered or opened notification whose id is not
 * yet in the stored list of its kind. The fixture's subscriptions collect the ids from those
 * signals, and the preferences carry the state from one command run to the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/FrameDriver.h"
#include "engine/async/testing/LogCapture.h"
#include "engine/io/AsyncFileWriter.h"
#include "engine/io/testing/TempDir.h"
#include "engine/prefs/Preferences.h"
#include "framework/configs/ConfigJson.h"
#include "framework/notifications/testing/RecordingNotifications.h"
#include "game/Shared/Notifications/NotificationSignals.h"
#include "game/Shared/Notifications/SendNotificationsAnalyticsEvents.h"
#include "game/Shared/Notifications/SetUpLocalNotificationsCommand.h"
#include "game/Shared/testing/ManualDeviceClock.h"

namespace Game {
namespace {

using namespace std::chrono_literals;
using Corvath::Notifications::Notification;
using Corvath::Saves::UtcTime;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Local time is UTC+2; the start is 2026-06-01 at 23:30 local time.
UtcTime Local(int day, std::chrono::minutes timeOfDay) {
  // Builds midnight of the given June day in UTC, adds the time of day and takes off the two-hour
  // offset. Local(1, 23h + 30min) is therefore 21:30 UTC on June 1.
  return UtcTime(std::chrono::sys_days(std::chrono::year(2026) / 6 / day)) + timeOfDay - 2h;
}

// Holds the stores, the settings and the recorders the two commands share. Each command is made
// anew for a run, so anything remembered between runs comes from the preferences.
class NotificationScheduleTest : public ::testing::Test {
 protected:
  // Signals are declared before the subscriptions are made on them. The default setup allows 09:00
  // to 21:00 and has three reminders, after 24, 72 and 1 hours, each with a title and a text that
  // exist.
  NotificationScheduleTest() {
    signals_->DeclareSignal<NotificationsInitialized>();
    signals_->DeclareSignal<NotificationDelivered>().OptionalSubscriber();
    signals_->DeclareSignal<NotificationIntended>().OptionalSubscriber();
    subscriptions_.push_back(signals_->Subscribe<NotificationsInitialized>(
        [this](const NotificationsInitialized& signal) { initialized_.push_back(signal.LastNotificationId); }));
    subscriptions_.push_back(signals_->Subscribe<NotificationDelivered>(
        [this](const NotificationDelivered& signal) { delivered_.push_back(signal.Notification.Id); }));
    subscriptions_.push_back(signals_->Subscribe<NotificationIntended>(
        [this](const NotificationIntended& signal) { intended_.push_back(signal.Notification.Id); }));
    config_->NotificationsTimeRule = Corvath::Notifications::TimeRule(9h, 21h);
    config_->RetentionNotificationSettings = Retention({{"t1", "x1", 24h}, {"t2", "x2", 72h}, {"t3", "x3", 1h}});
    settings_->Titles = {{"t1", "Title 1"}, {"t2", "Title 2"}, {"t3", "Title 3"}};
    settings_->Texts = {{"x1", "Text 1"}, {"x2", "Text 2"}, {"x3", "Text 3"}};
  }

  struct Record {
    const char* title;
    const char* text;
    std::chrono::hours interval;
  };
  static std::vector<RetentionNotification> Retention(const std::vector<Record>& records) {
    std::vector<RetentionNotification> list;
    for (const Record& r : records) {
      RetentionNotification record;
      record.TitleKey = r.title;
      record.TextKey = r.text;
      record.TimeInterval = r.interval;
      // Set on each record so that a test can check that the icon reaches the scheduled
      // notification.
      record.SmallIcon = "small";
      list.push_back(record);
    }
    return list;
  }

  // The last id is kept as text, and it is the first id the next schedule hands out.
  void StartFromLastId(int lastId) { preferences_.SetString("local:LastNotificationId", std::to_string(lastId)); }
  void Schedule() {
    SetUpLocalNotificationsCommand command;
    command.Inject(config_, settings_, notifications_, clock_, signals_);
    auto task = command.Execute();
    // The command must finish within Execute, as no frame is driven here. A failed ASSERT leaves
    // only this helper, not the test that called it.
    ASSERT_TRUE(task.IsDone());
  }
  void Report() {
    SendNotificationsAnalyticsEvents command;
    command.Inject(notifications_, signals_);
    auto task = command.Execute();
    ASSERT_TRUE(task.IsDone());
  }
  std::vector<int> PendingIds() const {
    std::vector<int> ids;
    for (const Notification& n : notifications_->pending) ids.push_back(n.Id);
    return ids;
  }

  // The order of these members matters: the store needs the folder and the writer before it, and
  // the scope needs the store. Destruction runs the other way round.
  engine::testing::FrameDriver driver_;
  engine::testing::TempDir folder_;
  engine::AsyncFileWriter writer_;
  engine::PreferencesStore preferences_{folder_.Path() / "preferences.json", writer_};
  engine::Preferences::Scope scope_{preferences_};
  std::shared_ptr<engine::SignalBus> signals_ = std::make_shared<engine::SignalBus>();
  std::shared_ptr<NotificationsConfig> config_ = std::make_shared<NotificationsConfig>();
  std::shared_ptr<NotificationsSettings> settings_ = std::make_shared<NotificationsSettings>();
  std::shared_ptr<Corvath::Notifications::testing::RecordingNotifications> notifications_ =
      std::make_shared<Corvath::Notifications::testing::RecordingNotifications>();
  // The clock's two-hour offset has to match the one that Local takes off, or the expected times
  // would shift.
  std::shared_ptr<testing::ManualDeviceClock> clock_ =
      std::make_shared<testing::ManualDeviceClock>(Local(1, 23h + 30min), 2h);
  // Declared after the bus, so the subscriptions are released before it is.
  std::vector<engine::Subscription> subscriptions_;
  std::vector<int> initialized_, delivered_, intended_;
};

TEST_F(NotificationScheduleTest, SchedulesEveryReminderUnderTheNextIdsInsideTheAllowedHours) {
  StartFromLastId(10);
  // A leftover notification from an earlier schedule. It must be gone afterwards, as the pending
  // list is expected to hold the new ids only.
  notifications_->pending = {Notification{3, "old", "", {}, "", ""}};
  Schedule();
  EXPECT_EQ(notifications_->cancelAllCalls, 1);
  // Three reminders starting at 10 take 10, 11 and 12, so 13 is both announced and stored as the
  // next start.
  EXPECT_THAT(PendingIds(), ElementsAre(10, 11, 12));
  EXPECT_THAT(initialized_, ElementsAre(13));
  EXPECT_EQ(preferences_.GetString("local:LastNotificationId"), "13");
  const auto& first = notifications_->pending[0];
  EXPECT_EQ(first.Title, "Title 1");
  EXPECT_EQ(first.Text, "Text 1");
  EXPECT_EQ(first.SmallIcon, "small");
  // 23:30 + 1 day lies after the window: the next window's start, the day after next at 09:00.
  EXPECT_EQ(first.ShowTime, Local(3, 9h));
  // 72 hours after June 1 at 23:30 is June 4 at 23:30, past the end of the window, so it moves to
  // June 5 at 09:00.
  EXPECT_EQ(notifications_->pending[1].ShowTime, Local(5, 9h));
  EXPECT_EQ(notifications_->pending[2].ShowTime, Local(2, 9h)) << "00:30 moves to 09:00 that day";
}

// With the start later than the end, the times stay at the plain sum: 23:30 plus 24 hours is June
// 2 at 23:30, and plus 1 hour is June 2 at 00:30.
TEST_F(NotificationScheduleTest, AnInvertedRuleMovesNothing) {
  config_->NotificationsTimeRule = Corvath::Notifications::TimeRule(21h, 9h);
  Schedule();
  EXPECT_EQ(notifications_->pending[0].ShowTime, Local(2, 23h + 30min));
  EXPECT_EQ(notifications_->pending[2].ShowTime, Local(2, 30min));
}

TEST_F(NotificationScheduleTest, AReminderWithAMissingTextIsLeftOutAndTheRestGoOn) {
  StartFromLastId(4);
  config_->RetentionNotificationSettings = Retention({{"t1", "x1", 24h}, {"t2", "missing_text", 24h}, {"t3", "x3", 24h}});
  engine::testing::LogCapture log;
  Schedule();
  // The reminder that is left out uses up no id: the first and third take 4 and 5, and 6 is next.
  // The log holds exactly one line, which names the missing key.
  EXPECT_THAT(PendingIds(), ElementsAre(4, 5));
  EXPECT_EQ(notifications_->pending[1].Title, "Title 3");
  EXPECT_THAT(initialized_, ElementsAre(6));
  EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("\"missing_text\"")));
}

TEST_F(NotificationScheduleTest, EachIdIsReportedOnceEverPerKind) {
  notifications_->delivered = {Notification{7, "", "", {}, "", ""}, Notification{8, "", "", {}, "", ""}};
  notifications_->intended = {Notification{8, "", "", {}, "", ""}};
  // Id 7 is already in the delivered list, so only 8 is reported. Id 8 is in both kinds and is
  // reported once for each.
  preferences_.SetString("local:SentDeliveredNotifications", R"({"List":[7]})");
  Report();
  EXPECT_THAT(delivered_, ElementsAre(8));
  EXPECT_THAT(intended_, ElementsAre(8)) << "the kinds are counted apart";
  EXPECT_EQ(preferences_.GetString("local:SentIntendedNotifications"), R"({"List":[8]})");
  EXPECT_EQ(preferences_.GetString("local:SentDeliveredNotifications"), R"({"List":[7,8]})");
  // The second run finds the lists written by the first and fires nothing more.
  Report();
  EXPECT_EQ(delivered_.size(), 1u);
  EXPECT_EQ(intended_.size(), 1u);
  // Only the opened list is spoilt, so id 8 is reported again for that kind alone.
  preferences_.SetString("local:SentIntendedNotifications", "not json");
  Report();
  EXPECT_THAT(intended_, ElementsAre(8, 8)) << "an unreadable list is empty";
}

TEST(NotificationsConfigTest, ReadsTheRecordsWithTheirIntervalsAsText) {
  // The interval text reads as days, then hours, minutes and seconds: "1.02:03:04" is 1 day, 2
  // hours, 3 minutes and 4 seconds. The second record leaves it out and gets a zero interval.
  const auto records = Corvath::Configs::ReadJson<std::vector<RetentionNotification>>(nlohmann::json::parse(
      R"([{"TitleKey": "a", "TextKey": "b", "TimeInterval": "1.02:03:04", "LargeIcon": "big"}, {"TitleKey": "c"}])"));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].TimeInterval, 24h + 2h + 3min + 4s);
  EXPECT_EQ(records[0].LargeIcon, "big");
  EXPECT_EQ(records[1].TimeInterval, Corvath::Saves::TimeSpan{});
}

}  // namespace
}  // namespace Game
