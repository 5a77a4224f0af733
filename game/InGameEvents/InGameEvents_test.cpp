/*
 * Pins down the live events' date texts, started and ended rules, saved record list, countdown
 * text and timer. The date, record and countdown tests are mostly tables of inputs and expected
 * results. The list tests share a fixture that counts save requests and collects the objects
 * carried by the signal, and the timer test moves a manual clock forward step by step.
 */
#include <chrono>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/InGameEvents/CountDownText.h"
#include "game/InGameEvents/DateTimeParser.h"
#include "game/InGameEvents/InGameEventSignals.h"
#include "game/InGameEvents/InGameEventTimer.h"
#include "game/InGameEvents/InGameEventsSaveComponent.h"
#include "game/InGameEvents/testing/InGameEventsDoubles.h"

namespace Game {
namespace {

using namespace std::chrono;
using Corvath::Saves::UtcTime;
using ::testing::ElementsAre;

// Builds a UTC moment from a calendar date plus a time of day, midnight when none is given.
UtcTime At(int y, unsigned m, unsigned d, seconds time = {}) {
  return UtcTime(sys_days(year(y) / month(m) / day(d))) + time;
}

// Start and end stay unset unless given, which is the state of an event that was chosen but has
// not begun.
std::shared_ptr<InGameEventSaveModel> Event(std::string id, InGameEventType type = InGameEventType::DailyTasksEvent,
                                            std::optional<std::string> start = {}, std::optional<std::string> end = {}) {
  auto record = std::make_shared<InGameEventSaveModel>();
  record->EventId = std::move(id);
  record->InGameEventType = type;
  record->StartDateTime = std::move(start);
  record->EndDateTime = std::move(end);
  return record;
}

TEST(EventDateTextTest, WritesAndReadsMonthDayYear) {
  // Writing pads month, day and time to two digits and the year to four, as the default date in
  // year 1 shows.
  EXPECT_EQ(DateTimeParser::ParseToString(At(2026, 12, 18)), "12/18/2026 00:00:00");
  EXPECT_EQ(DateTimeParser::ParseToString(At(2027, 1, 2, 3h + 4min + 5s)), "01/02/2027 03:04:05");
  EXPECT_EQ(DateTimeParser::ParseToString(DateTimeParser::DefaultDateTime()), "01/01/0001 00:00:00");
  // Reading is looser than writing: single digits, a missing time, missing seconds and a 12-hour
  // clock are accepted. With AM, 12:30 is half past midnight; with PM, 1:30 becomes 13:30.
  const struct {
    const char* text;
    UtcTime moment;
  } readable[] = {
      {"12/18/2026 00:00:00", At(2026, 12, 18)},
      {"01/01/0001 00:00:00", DateTimeParser::DefaultDateTime()},
      {"1/2/2027 3:04:05", At(2027, 1, 2, 3h + 4min + 5s)},
      {"12/18/2026", At(2026, 12, 18)},
      {"12/18/2026 23:59", At(2026, 12, 18, 23h + 59min)},
      {"12/18/2026 12:30:00 AM", At(2026, 12, 18, 30min)},
      {"12/18/2026 1:30:00 PM", At(2026, 12, 18, 13h + 30min)},
  };
  for (const auto& [text, moment] : readable) EXPECT_EQ(DateTimeParser::ParseFromString(text), moment) << text;
  // Rejected are blank texts, day-first and year-first order, hour 24, month 13, 30 February, an
  // unknown marker after the time and year 0.
  for (const char* text : {"", "   ", "18/12/2026 00:00:00", "2026-12-18", "12/18/2026 24:00:00", "13/01/2026",
                           "02/30/2026", "12/18/2026 00:00:00 XM", "12/18/0000 00:00:00"}) {
    EXPECT_THROW(DateTimeParser::ParseFromString(text), std::invalid_argument) << "'" << text << "'";
  }
}

TEST(InGameEventSaveModelTest, StartedAndEndedByTheirTexts) {
  // Null, an empty text and the default date 01/01/0001 all count as not set. An end date needs a
  // start as well: the second and third rows have one and still expect not ended.
  const struct {
    std::optional<std::string> start, end;
    bool started, ended;
  } cases[] = {
      {std::nullopt, std::nullopt, false, false},
      {"", "12/19/2026 10:00:00", false, false},
      {"01/01/0001 00:00:00", "12/19/2026 10:00:00", false, false},
      {"12/18/2026 00:00:00", std::nullopt, true, false},
      {"12/18/2026 00:00:00", "", true, false},
      {"12/18/2026 00:00:00", "01/01/0001 00:00:00", true, false},
      {"12/18/2026 00:00:00", "12/19/2026 10:00:00", true, true},
  };
  for (const auto& c : cases) {
    const auto record = Event("e", InGameEventType::DailyTasksEvent, c.start, c.end);
    EXPECT_EQ(record->IsStarted(), c.started) << c.start.value_or("<none>") << " / " << c.end.value_or("<none>");
    EXPECT_EQ(record->IsEnded(), c.ended) << c.start.value_or("<none>") << " / " << c.end.value_or("<none>");
  }
  // A single space is not treated as an empty text: it reaches the parser and throws.
  const auto blank = Event("e", InGameEventType::DailyTasksEvent, " ");
  EXPECT_THROW(blank->IsStarted(), std::invalid_argument);
}

class InGameEventsSaveComponentTest : public ::testing::Test {
 protected:
  InGameEventsSaveComponentTest() {
    signals_->DeclareSignal<InGameEventSaved>();
    // Keeps the object from every signal, so tests can check both how many were fired and which
    // object each one carried.
    saved_ = signals_->Subscribe<InGameEventSaved>(
        [this](const InGameEventSaved& signal) { savedObjects_.push_back(signal.InGameEventSaveModel); });
    events_.PrepareInitial();
  }

  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> scheduler_ =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  std::shared_ptr<engine::SignalBus> signals_ = std::make_shared<engine::SignalBus>();
  // Built from the scheduler and the bus, so it has to stay declared below them: members are
  // initialized in the order of declaration.
  InGameEventsSaveComponent events_{Corvath::Saves::testing::DetachedServices(scheduler_), signals_};
  std::vector<std::shared_ptr<InGameEventSaveModel>> savedObjects_;
  // Declared last and so destroyed first, ahead of the vector that its callback fills.
  engine::Subscription saved_;
};

TEST_F(InGameEventsSaveComponentTest, SavesUpdateByIdIgnoringCaseAndLookupsCompareExactly) {
  const auto first = Event("Daily_A", InGameEventType::DailyTasksEvent, "12/18/2026 00:00:00");
  events_.SaveInGameEvent(first);
  // Differs from the first record in letter case, type, end and informed flag, so the checks below
  // can tell which of these are copied.
  const auto second = Event("daily_a", InGameEventType::DailyChampionshipEvent, "12/18/2026 00:00:00",
                            "12/19/2026 08:00:00");
  second->IsPlayerInformed = true;
  events_.SaveInGameEvent(second);

  ASSERT_EQ(events_.InGameEvents().size(), 1u);
  EXPECT_EQ(events_.InGameEvents()[0], first) << "the first object stays in the list";
  EXPECT_EQ(first->EventId, "Daily_A");
  EXPECT_EQ(first->InGameEventType, InGameEventType::DailyTasksEvent) << "id and type stay as first written";
  EXPECT_EQ(first->EndDateTime, "12/19/2026 08:00:00");
  EXPECT_TRUE(first->IsPlayerInformed);
  // Shared pointers compare by address, so this checks the identity of the objects and not their
  // contents.
  EXPECT_THAT(savedObjects_, ElementsAre(first, second)) << "the signal carries the given object";
  // One request for each of the two saves; preparing the initial save in the fixture adds none.
  EXPECT_EQ(scheduler_->requests, 2);

  EXPECT_EQ(events_.GetEventById("Daily_A"), first);
  EXPECT_EQ(events_.GetEventById("daily_a"), nullptr);
  EXPECT_EQ(events_.GetEventById("DAILY_A"), nullptr);
}

TEST_F(InGameEventsSaveComponentTest, RemovesByTypeAndOnlyEndedRecordsWithoutSignals) {
  // One record for each outcome: not started, started without an end, ended, and ended but of the
  // other type.
  const auto chosen = Event("chosen");
  const auto running = Event("running", InGameEventType::DailyTasksEvent, "12/18/2026 00:00:00");
  const auto ended = Event("ended", InGameEventType::DailyTasksEvent, "12/17/2026 00:00:00", "12/18/2026 00:00:01");
  const auto otherEnded = Event("champ", InGameEventType::DailyChampionshipEvent, "12/17/2026 00:00:00",
                                "12/18/2026 00:00:01");
  for (const auto& record : {chosen, running, ended, otherEnded}) events_.SaveInGameEvent(record);
  // Drops the four signals from the saves above, so the later check for emptiness sees the
  // removals alone.
  savedObjects_.clear();

  events_.RemoveAllPassedInGameEventsOfType(InGameEventType::DailyTasksEvent);
  EXPECT_THAT(events_.InGameEvents(), ElementsAre(chosen, running, otherEnded));
  EXPECT_THAT(events_.GetEventsByType(InGameEventType::DailyTasksEvent), ElementsAre(chosen, running));
  events_.RemoveAllInGameEventsOfType(InGameEventType::DailyTasksEvent);
  EXPECT_THAT(events_.InGameEvents(), ElementsAre(otherEnded));
  EXPECT_TRUE(savedObjects_.empty());
  // Four saves and two removals make six requests, so a removal asks for a save although it fires
  // no signal.
  EXPECT_EQ(scheduler_->requests, 6);
}

TEST_F(InGameEventsSaveComponentTest, WritesTheListAsJsonTextAndReadsTypesByNameOrNumber) {
  const auto record = Event("d1", InGameEventType::DailyTasksEvent, "12/18/2026 00:00:00");
  events_.SaveInGameEvent(record);
  events_.SaveInGameEvent(Event("c1", InGameEventType::DailyChampionshipEvent));
  const InGameEventsSave save = events_.Serialize();
  // The JSON object sorts its keys by name, so EndDateTime comes first whatever the order in
  // WriteEvents. The records themselves keep the order in which they were added.
  EXPECT_EQ(save.InGameEvents,
            R"([{"EndDateTime":null,"EventId":"d1","InGameEventType":"DailyTasksEvent","IsPlayerInformed":false,)"
            R"("StartDateTime":"12/18/2026 00:00:00"},{"EndDateTime":null,"EventId":"c1",)"
            R"("InGameEventType":"DailyChampionshipEvent","IsPlayerInformed":false,"StartDateTime":null}])");
  // The list shares this object, so the change shows in the next text without another
  // SaveInGameEvent call.
  record->EndDateTime = "12/19/2026 00:00:00";
  EXPECT_NE(events_.Serialize().InGameEvents, save.InGameEvents) << "a change in place is written";

  InGameEventsSave numbered;
  // Gives the type as a number, 1 for DailyTasksEvent, and leaves out both dates, which then read
  // as not set.
  numbered.InGameEvents = R"([{"EventId":"x","InGameEventType":1,"IsPlayerInformed":true}])";
  events_.Deserialize(numbered, {});
  ASSERT_EQ(events_.InGameEvents().size(), 1u);
  EXPECT_EQ(events_.InGameEvents()[0]->InGameEventType, InGameEventType::DailyTasksEvent);
  EXPECT_TRUE(events_.InGameEvents()[0]->IsPlayerInformed);
  EXPECT_FALSE(events_.InGameEvents()[0]->StartDateTime.has_value());

  InGameEventsSave broken;
  // Lacks the required type, so reading throws before the list from the previous step is replaced.
  broken.InGameEvents = R"([{"EventId":"x"}])";
  EXPECT_ANY_THROW(events_.Deserialize(broken, {}));
  EXPECT_EQ(events_.InGameEvents().size(), 1u) << "a failed read keeps the list";
}

TEST(CountDownTextTest, ShowsTheChosenPartsWithWholeHours) {
  // The three flags choose hours, minutes and seconds; empty braces show them all. 5 * 3600 + 7 *
  // 60 + 9 is 05:07:09, and a dash takes the place of minutes hidden before the seconds. Hours run
  // on past a day, so 25 * 3600 gives 25:00:00. 59.9996 is carried up to a full minute, while 59.4
  // still shows 59.
  const struct {
    double seconds;
    CountDownParts parts;
    const char* text;
  } cases[] = {
      {5 * 3600 + 7 * 60 + 9, {}, "05:07:09"},
      {5 * 3600 + 7 * 60 + 9, {true, false, true}, "05-:09"},
      {5 * 3600 + 7 * 60 + 9, {false, false, true}, "-:09"},
      {5 * 3600 + 7 * 60 + 9, {false, true, true}, "07:09"},
      {5 * 3600 + 7 * 60 + 9, {true, true, false}, "05:07"},
      {25 * 3600, {}, "25:00:00"},
      {100 * 3600 + 59, {}, "100:00:59"},
      {59.9996, {}, "00:01:00"},
      {59.4, {}, "00:00:59"},
  };
  for (const auto& c : cases) EXPECT_EQ(CountDownText(c.seconds, c.parts), c.text) << c.seconds;
}

// Counts the ended calls.
class CountingTimer final : public InGameEventTimer {
 public:
  using InGameEventTimer::InGameEventTimer;
  int ended = 0;

 protected:
  void CallTimerEndedCallback() override {
    // The base clears the handle first, so IsRunning is already false when the count goes up.
    InGameEventTimer::CallTimerEndedCallback();
    ++ended;
  }
};

TEST(InGameEventTimerTest, CountsRealSecondsAndCallsBackForEveryCount) {
  testing::RoutinesOnManualClock clock;
  CountingTimer timer(clock.routines);
  clock.engine.Seconds(2);
  // Duration and start time are both still 0, so the result is 0 - (2 - 0) = -2.
  EXPECT_EQ(timer.SecondsLeft(), -2) << "never started: minus the time since start";

  timer.StartTimer(10);
  EXPECT_TRUE(timer.IsRunning());
  clock.engine.Seconds(3.05);
  // 10 - 3.05 leaves 6.95, and the cast drops the fraction.
  EXPECT_EQ(timer.SecondsLeft(), 6) << "toward zero";
  // Brings the time since the start to 11.05 seconds, past the 10 asked for, so the callback has
  // run once.
  clock.engine.Seconds(8);
  EXPECT_EQ(timer.ended, 1);
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_LT(timer.SecondsLeft(), 0);

  timer.StartTimer(2);
  clock.engine.Seconds(1);
  // Starts a second count one second into the first, and its handle replaces the first one.
  timer.StartTimer(5);
  // The first count is now 2.5 seconds old and has ended; its callback cleared the handle, which
  // by then belonged to the second count.
  clock.engine.Seconds(1.5);
  EXPECT_EQ(timer.ended, 2) << "the first count still ends";
  EXPECT_FALSE(timer.IsRunning()) << "although the second still runs";
  // The second count reaches 5.5 of its 5 seconds and calls back although its handle is gone.
  clock.engine.Seconds(4);
  EXPECT_EQ(timer.ended, 3);

  timer.StartTimer(1);
  timer.StopTimer();
  clock.engine.Seconds(2);
  EXPECT_EQ(timer.ended, 3) << "a stopped count does not call back";
  EXPECT_EQ(InGameEventTimer::ConvertHoursToSeconds(1.5f), 5400);
}

}  // namespace
}  // namespace Game
