/*
 * Runs the Android provider with a real notification centre in a temporary folder and a device
 * clock tied to the engine's manual time. Start builds the provider and applies a save, as a
 * launch would, optionally with the id of a tapped notification. The tests then compare the
 * provider's lists with the centre's schedule. Time moves only when a test advances the engine, so
 * show times can be compared exactly.
 */
#include "framework/notifications/AndroidNotificationsProvider.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/testing/TempDir.h"
#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "framework/Scripts/Utils/RoutineProvider.h"
#include "framework/saves/SaveablesRegistry.h"
#include "framework/saves/testing/SaveTestRecords.h"

namespace Corvath::Notifications {
namespace {

using namespace std::chrono_literals;
using platform::notifications::UtcTime;

// The device's calendar follows the engine's manual clock from a fixed start.
class EngineDeviceClock final : public platform::notifications::IDeviceClock {
 public:
  EngineDeviceClock(const engine::IClock& clock, UtcTime start) : clock_(clock), start_(start) {}
  UtcTime UtcNow() const override {
    // Engine seconds become whole milliseconds: 21 s of engine time puts the calendar 21000 ms
    // after the start.
    return start_ + std::chrono::milliseconds(static_cast<long long>(clock_.RealtimeSeconds() * 1000));
  }
  std::chrono::seconds UtcOffset(UtcTime) const override { return 0s; }

 private:
  const engine::IClock& clock_;
  UtcTime start_;
};

class NotificationsProviderTest : public ::testing::Test {
 protected:
  NotificationsProviderTest() {
    services_->scheduler = scheduler_;
    services_->registry = std::make_shared<Saves::SaveablesRegistry>();
    services_->clock = std::make_shared<Saves::testing::ManualUtcClock>();
    // No installer runs here, so the signal is declared by hand before Initialize subscribes to
    // it.
    signals_->DeclareSignal<SaveNotifications>();
    auto& holder = engine::GameObject::Create("RoutineProvider");
    // This pointer shares an empty owner, so it never deletes the component, which belongs to its
    // game object.
    routines_ = std::shared_ptr<Utils::IRoutineProvider>(std::shared_ptr<void>(), &holder.AddComponent<Utils::RoutineProvider>());
  }

  std::shared_ptr<AndroidNotificationsProvider> Start(std::optional<int> launchIntent = std::nullopt,
                                                      const NotificationsSave& save = {}) {
    center_ = std::make_shared<platform::notifications::LocalNotificationCenter>(folder_.Path(), writer_, launchIntent);
    auto provider = std::make_shared<AndroidNotificationsProvider>(services_, routines_, signals_, clock_, center_);
    provider->Initialize();
    // Needed even with an empty save, since this call starts the foreground check.
    provider->Deserialize(save, {});
    return provider;
  }
  // Entries are equal only if all fields match, the show time included. An expected entry made
  // later must therefore subtract the time that has passed.
  Notification At(int id, std::chrono::milliseconds fromNow) const {
    return {id, "Title " + std::to_string(id), "Text", clock_->UtcNow() + fromNow, "icon_small", "icon_large"};
  }

  class NoScheduler final : public Saves::ISaveScheduler {
   public:
    void ScheduleSave() override { ++requests; }
    int requests = 0;
  };

  // Declared first because clock_ keeps a reference to the engine's clock; the engine is then
  // destroyed after it.
  engine::testing::TestEngine engine_{0.1};
  std::shared_ptr<NoScheduler> scheduler_ = std::make_shared<NoScheduler>();
  engine::testing::TempDir folder_;
  engine::AsyncFileWriter writer_;
  std::shared_ptr<Saves::SaveableServices> services_ = std::make_shared<Saves::SaveableServices>();
  std::shared_ptr<engine::SignalBus> signals_ = std::make_shared<engine::SignalBus>();
  std::shared_ptr<EngineDeviceClock> clock_ =
      std::make_shared<EngineDeviceClock>(engine_.Clock(), UtcTime(std::chrono::hours(24 * 365 * 55)));
  std::shared_ptr<Utils::IRoutineProvider> routines_;
  std::shared_ptr<platform::notifications::LocalNotificationCenter> center_;
};

TEST_F(NotificationsProviderTest, ScheduledListedAndCancelledOnTheChannel) {
  auto provider = Start();
  provider->SetUpNotification(At(1, 2h));
  provider->SetUpNotification(At(2, 3h));
  ASSERT_EQ(provider->PendingNotifications().size(), 2u);
  ASSERT_EQ(center_->Scheduled().size(), 2u);
  EXPECT_EQ(center_->Scheduled()[0].channelId, "NotificationChannel");

  writer_.Flush();
  const auto file = engine::files::ReadAllText(folder_.Path() / platform::notifications::LocalNotificationCenter::FileName);
  EXPECT_NE(file.find("Title 2"), std::string::npos);
  // A second centre on the same folder starts with the schedule read back from the file.
  platform::notifications::LocalNotificationCenter reopened(folder_.Path(), writer_);
  EXPECT_EQ(reopened.Scheduled().size(), 2u);

  provider->CancelBy(1);
  // No engine time has passed, so At(2, 3h) gives the same show time as before.
  EXPECT_EQ(provider->PendingNotifications(), std::vector<Notification>{At(2, 3h)});
  ASSERT_EQ(center_->Scheduled().size(), 1u);
  EXPECT_EQ(center_->Scheduled()[0].id, 2);
  provider->CancelAllNotifications();
  EXPECT_TRUE(provider->PendingNotifications().empty());
  EXPECT_TRUE(center_->Scheduled().empty());
}

TEST_F(NotificationsProviderTest, ANotificationDueWhileTheGameRunsIsCancelledAndReported) {
  auto provider = Start();
  std::vector<int> told;
  provider->AddOnCanceledInForeground([&](const Notification& n) {
    told.push_back(n.Id);
    EXPECT_EQ(center_->Scheduled().size(), 2u);  // told before the cancel
  });
  engine_.Frame();
  provider->SetUpNotification(At(5, 25s));
  provider->SetUpNotification(At(6, 1h));
  engine_.Seconds(11);  // the check at 10 s sees 5 due at 25 s, more than 10 s away
  EXPECT_TRUE(told.empty());
  // The check near 20 s looks 10 s ahead, to about 30 s, which takes in the entry due at 25 s.
  engine_.Seconds(10);
  EXPECT_EQ(told, std::vector<int>{5});
  // 11 s and 10 s have passed, so an hour from the start is now 1h - 21s away.
  EXPECT_EQ(provider->PendingNotifications(), std::vector<Notification>{At(6, 1h - 21s)});
  ASSERT_EQ(center_->Scheduled().size(), 1u);
  // A cancelled entry was never shown, so it does not count as delivered.
  EXPECT_TRUE(provider->DeliveredNotifications().empty());
}

TEST_F(NotificationsProviderTest, LoadingMovesPastEntriesToDeliveredAndKeepsTheTappedOne) {
  NotificationsSave save;
  save.PendingNotifications = {At(7, -2h), At(8, -1h), At(9, 4h)};
  save.DeliveredNotifications = {At(8, -1h)};
  auto provider = Start(7, save);
  // Entry 8 was already delivered and is not added twice; 7 is appended behind it. Entry 9 lies
  // ahead and stays pending.
  EXPECT_EQ(provider->DeliveredNotifications(), (std::vector<Notification>{At(8, -1h), At(7, -2h)}));
  EXPECT_EQ(provider->IntendedNotifications(), std::vector<Notification>{At(7, -2h)});
  EXPECT_EQ(provider->PendingNotifications(), std::vector<Notification>{At(9, 4h)});
  EXPECT_EQ(provider->GetLastNotificationIntentId(), 7);
}

// The 150 delivered entries and the one that came due make 151, so the oldest 51, ids 0 to 50, are
// dropped. Id 51 is then first, and 500, appended on loading, is last.
TEST_F(NotificationsProviderTest, DeliveredAndIntendedKeepOnlyTheNewestEntries) {
  NotificationsSave save;
  for (int id = 0; id < 150; ++id) save.DeliveredNotifications.push_back(At(id, -10h));
  save.PendingNotifications = {At(500, -1h)};
  auto provider = Start(500, save);
  ASSERT_EQ(provider->DeliveredNotifications().size(), NotificationsProvider::MaxKeptEntries);
  EXPECT_EQ(provider->DeliveredNotifications().back().Id, 500);
  EXPECT_EQ(provider->DeliveredNotifications().front().Id, 51);
  EXPECT_EQ(provider->IntendedNotifications().size(), 1u);
}

}  // namespace
}  // namespace Corvath::Notifications
