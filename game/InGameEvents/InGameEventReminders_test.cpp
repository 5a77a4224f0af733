// The events page's two badges over a real list of event records.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/ui/RectTransform.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/InGameEvents/InGameEventReminders.h"
#include "game/InGameEvents/InGameEventSignals.h"

namespace Game {
namespace {

enum class Stage { NotStarted, Running, Ended };

// The stage is expressed only through the dates: neither for a coming event, a start for a running
// one, and both for an ended one, because an end without a start does not count as ended.
std::shared_ptr<InGameEventSaveModel> ReminderRecord(const std::string& id, InGameEventType type, Stage stage,
                                                     bool informed) {
  auto record = std::make_shared<InGameEventSaveModel>();
  record->EventId = id;
  record->InGameEventType = type;
  record->IsPlayerInformed = informed;
  if (stage != Stage::NotStarted) record->StartDateTime = "12/18/2026 10:00:00";
  if (stage == Stage::Ended) record->EndDateTime = "12/18/2026 11:00:00";
  return record;
}

// Sets up a real event list and signal bus, so saving a record reaches the reminders the same way
// as in the game. Tests change records, save them and then look at the reminder's state.
class InGameEventRemindersTest : public ::testing::Test {
 protected:
  InGameEventRemindersTest() {
    signals_->DeclareSignal<InGameEventSaved>();
    events_->PrepareInitial();
  }

  template <class T>
  T& MakeReminder() {
    // The object stays inactive until the services and the badge are set, so that Start finds a
    // signal bus; without one, FollowSaves would subscribe to nothing. The badge is a separate
    // child, so hiding it does not switch off the reminder's own object.
    engine::GameObject& object = engine::RectTransform::CreateObject("Reminder");
    badge_ = &engine::RectTransform::CreateObject("Badge");
    badge_->GetTransform().SetParent(&object.GetTransform());
    badge_->SetActive(false);
    object.SetActive(false);
    T& reminder = object.AddComponent<T>();
    reminder.Inject(signals_, events_);
    reminder.SetParts({.view = badge_});
    object.SetActive(true);
    engine_.Frame();
    return reminder;
  }
  // Switching the object off and on stands for leaving the tab and coming back, which makes the
  // reminder check afresh.
  void Reshow(Reminder& reminder) {
    reminder.GetGameObject().SetActive(false);
    reminder.GetGameObject().SetActive(true);
  }

  engine::testing::TestEngine engine_;
  std::shared_ptr<engine::SignalBus> signals_ = std::make_shared<engine::SignalBus>();
  // Declared after signals_ because it is built with that bus.
  std::shared_ptr<InGameEventsSaveComponent> events_ = std::make_shared<InGameEventsSaveComponent>(
      Corvath::Saves::testing::DetachedServices(std::make_shared<Corvath::Saves::testing::CountingScheduler>()),
      signals_);
  engine::GameObject* badge_ = nullptr;
};

TEST_F(InGameEventRemindersTest, ACardsBadgeShowsWhileItsEventRunsUnseen) {
  struct Case {
    const char* what;
    const char* recordId;
    Stage stage;
    bool informed;
    bool shown;
  };
  // The rows after the first each break one condition: unseen, started, not ended, or an exact
  // match of the id "dc_1".
  const Case cases[] = {
      {"running and not opened", "dc_1", Stage::Running, false, true},
      {"opened", "dc_1", Stage::Running, true, false},
      {"not started yet", "dc_1", Stage::NotStarted, false, false},
      {"ended", "dc_1", Stage::Ended, false, false},
      {"no record of the card's id", "dc_2", Stage::Running, false, false},
      {"an id in another letter case is another event", "DC_1", Stage::Running, false, false},
  };
  auto& reminder = MakeReminder<InGameEventShortcutReminder>();
  for (const Case& c : cases) {
    // Clears the record of the row before. A leftover running "dc_1" would light the card in the
    // rows that are meant to have no record for it.
    events_->RemoveAllInGameEventsOfType(InGameEventType::DailyChampionshipEvent);
    events_->SaveInGameEvent(ReminderRecord(c.recordId, InGameEventType::DailyChampionshipEvent, c.stage, c.informed));
    // Init checks at once, so the result below does not have to wait for a frame.
    reminder.Init("dc_1");
    EXPECT_EQ(reminder.Enabled(), c.shown) << c.what;
    EXPECT_EQ(badge_->ActiveSelf(), c.shown) << c.what;
  }
}

TEST_F(InGameEventRemindersTest, ACardsBadgeFollowsEverySavedRecord) {
  const auto record = ReminderRecord("dc_1", InGameEventType::DailyChampionshipEvent, Stage::Running, false);
  events_->SaveInGameEvent(record);
  auto& reminder = MakeReminder<InGameEventShortcutReminder>();
  reminder.Init("dc_1");
  ASSERT_TRUE(reminder.Enabled());

  // The record is shared with the list and changed in place; it is the save that announces the
  // change. The card's badge follows in both directions, unlike the page's.
  record->IsPlayerInformed = true;
  events_->SaveInGameEvent(record);
  EXPECT_FALSE(reminder.Enabled());
  record->IsPlayerInformed = false;
  events_->SaveInGameEvent(record);
  EXPECT_TRUE(reminder.Enabled());
}

TEST_F(InGameEventRemindersTest, ThePageBadgeCountsRunningUnseenEventsOtherThanTheDailyTasks) {
  constexpr auto kDc = InGameEventType::DailyChampionshipEvent;
  constexpr auto kTasks = InGameEventType::DailyTasksEvent;
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<InGameEventSaveModel>> records;
    bool shown;
  };
  // In the row of opened, coming and ended events each record fails a different part of the test,
  // so none of them may light the badge. The last row adds a match after a failing record, so the
  // search has to go past the first one.
  const Case cases[] = {
      {"none", {}, false},
      {"a running championship not opened", {ReminderRecord("a", kDc, Stage::Running, false)}, true},
      {"only daily tasks not opened", {ReminderRecord("t", kTasks, Stage::Running, false)}, false},
      {"opened, coming and ended ones",
       {ReminderRecord("a", kDc, Stage::Running, true), ReminderRecord("b", kDc, Stage::NotStarted, false),
        ReminderRecord("c", kDc, Stage::Ended, false)},
       false},
      {"one unseen among opened ones",
       {ReminderRecord("a", kDc, Stage::Running, true), ReminderRecord("b", kDc, Stage::Running, false)},
       true},
  };
  auto& reminder = MakeReminder<InGameEventsPageReminder>();
  for (const Case& c : cases) {
    // Both types are cleared, as a row may have left records of either.
    events_->RemoveAllInGameEventsOfType(kDc);
    events_->RemoveAllInGameEventsOfType(kTasks);
    for (const auto& record : c.records) events_->SaveInGameEvent(record);
    // Needed because saving can only take this badge away: after the empty first row, the running
    // championship would otherwise stay without one.
    Reshow(reminder);
    EXPECT_EQ(reminder.Enabled(), c.shown) << c.what;
  }
}

TEST_F(InGameEventRemindersTest, ASavedRecordOnlyEverTakesThePageBadgeAway) {
  const auto first = ReminderRecord("a", InGameEventType::DailyChampionshipEvent, Stage::Running, false);
  events_->SaveInGameEvent(first);
  auto& reminder = MakeReminder<InGameEventsPageReminder>();
  // The record was saved before the reminder was made, so this badge comes from the first showing
  // and not from a save.
  ASSERT_TRUE(reminder.Enabled());

  const auto second = ReminderRecord("b", InGameEventType::DailyChampionshipEvent, Stage::Running, false);
  events_->SaveInGameEvent(second);
  // Only the first event is marked as seen. The save triggers a check, which still finds the
  // second one, so the badge stays until that is seen too.
  first->IsPlayerInformed = true;
  events_->SaveInGameEvent(first);
  EXPECT_TRUE(reminder.Enabled()) << "another event is still unseen";
  second->IsPlayerInformed = true;
  events_->SaveInGameEvent(second);
  EXPECT_FALSE(reminder.Enabled());

  // The event is unseen again and would pass the check, but the save handler has no branch that
  // turns the badge on.
  second->IsPlayerInformed = false;
  events_->SaveInGameEvent(second);
  EXPECT_FALSE(reminder.Enabled()) << "a save does not bring it back";
  Reshow(reminder);
  EXPECT_TRUE(reminder.Enabled()) << "showing the tab again does";
}

TEST_F(InGameEventRemindersTest, ADestroyedPageBadgeIsNotReachedBySaves) {
  events_->SaveInGameEvent(ReminderRecord("a", InGameEventType::DailyChampionshipEvent, Stage::Running, false));
  auto& reminder = MakeReminder<InGameEventsPageReminder>();
  engine::Destroy(reminder.GetGameObject());
  // Lets the engine carry out the destruction before the next save.
  engine_.Frame();
  // Nothing is asserted: the test is that this save gets through. If OnDestroy did not drop the
  // subscription, the handler would run on a destroyed reminder.
  events_->SaveInGameEvent(ReminderRecord("a", InGameEventType::DailyChampionshipEvent, Stage::Running, true));
}

}  // namespace
}  // namespace Game
