/*
 * Plays the daily event loader through simulated days of December 2026. A test builds a run over
 * its own rig, sets the network date, fires PrepareDailyEvent and compares the recorded signal
 * lines, event records, tracker and timer with what it expects. A later run receives the
 * serialized saves of an earlier one, so only saved state passes from day to day. Signals are
 * noted in the order they fire, which lets the tests check the sequence of closing, starting and
 * preparing.
 */
#include <chrono>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"
#include "game/InGameEvents/DailyEvent/DailyEventState.h"
#include "game/InGameEvents/testing/DailyEventRig.h"

namespace Game {
namespace {

using namespace std::chrono;
using Corvath::Saves::UtcTime;
using testing::EventConfig;
using testing::Task;
using testing::TaskType;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Adds the time to midnight of the given day, so On(18, 10h) is 10:00 on 18 December 2026.
UtcTime On(int dayOfDecember, seconds time = {}) {
  return UtcTime(sys_days(year(2026) / December / day(static_cast<unsigned>(dayOfDecember)))) + time;
}

// One run of the game: the daily event over its own rig, started from the saves of the run before.
class GameRunOfDay {
 public:
  // Sets the configuration first, then loads the saves of `before`, then starts recording.
  // `before` is read only here and is not kept, so later changes to it do not reach this run.
  explicit GameRunOfDay(const std::vector<DailyEventConfig>& events, const GameRunOfDay* before = nullptr) {
    rig.configs->EventsConfigs = events;
    rig.configs->TasksTypesConfigs = {TaskType("MoveCubesTask"), TaskType("GainRankPointsTask")};
    rig.configs->TasksConfigs = {Task("cubes", "MoveCubesTask", 1, 5, 10), Task("points", "GainRankPointsTask", 1, 5, 20)};
    rig.configs->EventGeneralConfig.MinLevel = 5;
    if (before != nullptr) {
      rig.saves->Deserialize(before->rig.saves->Serialize(), {});
      rig.events->Deserialize(before->rig.events->Serialize(), {});
    }
    rig.Record<DailyEventStarted>([](const auto&) { return std::string("started"); });
    rig.Record<DailyEventPrepared>([](const auto&) { return std::string("prepared"); });
    rig.Record<DailyEventFinished>([](const auto&) { return std::string("finished"); });
    // std::to_string writes a fraction such as 0.4 with trailing zeros, which is why the tests
    // match these lines by substring.
    rig.Record<DailyEventAnalyticsSignals::DailyTaskNotCompleted>([](const auto& s) {
      return "not completed " + s.TaskId + " " + s.EventId + " " + std::to_string(s.TaskCompletionPercentage);
    });
    // Kept whole instead of as a line, because the tests check single fields. The handler captures
    // `this`, so a run must stay at its address.
    passed_ = rig.signals->Subscribe<DailyEventAnalyticsSignals::DailyTasksEventPassed>(
        [this](const auto& s) { passed.push_back(s); });
  }

  // The date has to be in place before the signal fires, since the loader works on it while the
  // signal is being handled.
  void Prepare(UtcTime now) {
    rig.network->now = now;
    rig.signals->Fire<PrepareDailyEvent>();
  }
  // The placeholder makes a missing event show up as a failed comparison instead of a null
  // dereference.
  std::string CurrentId() const {
    const auto current = rig.loader->CurrentEvent();
    return current ? current->Id() : "<none>";
  }
  std::vector<std::string> SavedIds() const {
    std::vector<std::string> ids;
    for (const auto& record : SavedDailyEvents(*rig.events)) ids.push_back(record->Id());
    return ids;
  }

  testing::DailyEventRig rig;
  std::vector<DailyEventAnalyticsSignals::DailyTasksEventPassed> passed;

 private:
  // As the last member it is destroyed first, before the vector its handler fills and the rig that
  // owns the bus.
  engine::Subscription passed_;
};

// Listed out of priority order on purpose of the checks: e1 comes second here, so seeing it played
// first shows that priority decides and not position.
const std::vector<DailyEventConfig> kThreeEvents = {EventConfig("e2", 2, "1:1"), EventConfig("e1", 1, "1:2"),
                                                    EventConfig("e3", 3, "1:1")};

// The counters stay at 5, 1 and 1 against a MinLevel of 5. Only the `initial` flag changes, and
// that alone moves the result across the limit.
TEST(DailyEventLoaderTest, TheLevelGateCountsTheFirstStatusOneLower) {
  GameRunOfDay run(kThreeEvents);
  run.rig.gate->shapes = 5;
  run.rig.gate->sort = 1;
  run.rig.gate->timeAttack = 1;
  run.rig.gate->initial = true;
  EXPECT_FALSE(run.rig.loader->IsLevelEnough());
  // A request below the gate leaves no trace, and it must not count as prepared either: the same
  // request succeeds further down once the gate opens.
  run.Prepare(On(18, 10h));
  EXPECT_TRUE(run.rig.lines.empty());
  EXPECT_TRUE(run.rig.events->InGameEvents().empty()) << "no record below the gate";
  run.rig.gate->initial = false;
  EXPECT_TRUE(run.rig.loader->IsLevelEnough());
  run.Prepare(On(18, 10h));
  EXPECT_TRUE(run.rig.loader->IsPrepared());
  // Two counters of 2147483647 do not fit a 32-bit sum. A wrapped sum would come out negative and
  // close the gate for the most advanced players.
  run.rig.gate->shapes = run.rig.gate->sort = std::numeric_limits<std::int32_t>::max();
  EXPECT_TRUE(run.rig.loader->IsLevelEnough()) << "saturated counters do not wrap the sum";
}

TEST(DailyEventLoaderTest, AFirstStartPlaysTheLowestPriorityFromMidnightAndASecondRunThatDayGoesOn) {
  engine::testing::LogCapture log(engine::LogLevel::Info);
  GameRunOfDay first(kThreeEvents);
  first.Prepare(On(18, 10h));
  // "started" has to come first, because the tracker draws and builds the day's tasks while
  // handling that signal.
  EXPECT_THAT(first.rig.lines, ElementsAre("started", "prepared"));
  EXPECT_EQ(first.CurrentId(), "e1");
  EXPECT_EQ(first.rig.loader->CurrentEvent()->StartDateTime, "12/18/2026 00:00:00");
  EXPECT_EQ(first.rig.saves->State().DailyTaskSaves.size(), 2u) << "blocks 1:2 drew both types";
  EXPECT_EQ(first.rig.tracker->DailyEventTasks().size(), 2u);
  // Counted from the 10:00 request to the next midnight: 24 - 10 = 14 hours, or 50,400 seconds.
  EXPECT_EQ(first.rig.timer->SecondsLeft(), 14 * 3600) << "until the event day's midnight";
  EXPECT_THAT(log.Lines(), Contains("<color=red>Daily Tasks: started event (id = e1, start = 12/18/2026 00:00:00)</color>"));
  EXPECT_THAT(log.Lines(), Contains("<color=red>Daily Event prepared</color>"));
  first.rig.signals->Fire<PrepareDailyEvent>();
  EXPECT_THAT(first.rig.lines, ElementsAre("started", "prepared")) << "prepared: nothing again";

  GameRunOfDay second(kThreeEvents, &first);
  second.Prepare(On(18, 23h));
  // Without "started" the tracker draws nothing, so the tasks found below can only come from the
  // records carried over.
  EXPECT_THAT(second.rig.lines, ElementsAre("prepared"));
  EXPECT_EQ(second.CurrentId(), "e1");
  EXPECT_EQ(second.rig.timer->SecondsLeft(), 3600);
  EXPECT_EQ(second.rig.tracker->DailyEventTasks().size(), 2u) << "the same tasks from their records";
}

TEST(DailyEventLoaderTest, TwoDaysOnTheEventClosesAtNowReportsItsTasksAndTheNextStartsToday) {
  GameRunOfDay first(kThreeEvents);
  first.Prepare(On(18, 10h));
  // Two of the five needed give the fraction 0.4 expected in the line for cubes; points stays at
  // 0.
  first.rig.saves->SetTaskProgress("cubes", 2);
  GameRunOfDay later(kThreeEvents, &first);
  later.Prepare(On(20, 7h));
  ASSERT_EQ(later.rig.lines.size(), 5u);
  // The draw is random, so either task may be reported first. Only the three lines after them have
  // a fixed order.
  EXPECT_THAT(std::vector(later.rig.lines.begin(), later.rig.lines.begin() + 2),
              ::testing::UnorderedElementsAre(HasSubstr("not completed cubes e1 0.4"), HasSubstr("not completed points e1 0")))
      << "in the drawn order";
  EXPECT_THAT(std::vector(later.rig.lines.begin() + 2, later.rig.lines.end()), ElementsAre("finished", "started", "prepared"));
  const auto closed = later.rig.events->GetEventById("e1");
  EXPECT_EQ(closed->EndDateTime, "12/20/2026 07:00:00") << "closed at now, not at its midnight";
  EXPECT_EQ(later.CurrentId(), "e2");
  EXPECT_EQ(later.rig.loader->CurrentEvent()->StartDateTime, "12/20/2026 00:00:00");
  EXPECT_EQ(later.rig.saves->State().EventsCounter, 1);
  ASSERT_EQ(later.passed.size(), 1u);
  // From midnight of the 18th to 07:00 on the 20th is 55 hours, or 198,000 seconds; the report is
  // capped at 86,400.
  EXPECT_EQ(later.passed[0].SecondsFromDailyEventStart, 86'400) << "at most the event's day";
  EXPECT_EQ(later.passed[0].CollectedRewards, "none");

  // The saved event e2 is dated the 20th while the network now says the 19th. The dates are
  // compared for being different, not for being later, so e2 closes and e3 follows.
  GameRunOfDay earlier(kThreeEvents, &later);
  earlier.Prepare(On(19, 7h));
  EXPECT_EQ(earlier.CurrentId(), "e3") << "an earlier date is another day too";
}

TEST(DailyEventLoaderTest, PrioritiesCycleAndEqualOnesPlayInListOrder) {
  const struct {
    std::vector<DailyEventConfig> events;
    std::vector<std::string> days;
  } cases[] = {
      {kThreeEvents, {"e1", "e2", "e3", "e1", "e2"}},
      {{EventConfig("b", 1, "1:1"), EventConfig("a", 1, "1:1"), EventConfig("c", 0, "1:1")}, {"c", "b", "a", "c"}},
  };
  // In the second list c has priority 0 and plays first. Then b and a share priority 1 and play as
  // listed, b before a, although sorting by id would turn them round. After a nothing is left
  // above, and c begins again.
  for (const auto& c : cases) {
    std::vector<std::unique_ptr<GameRunOfDay>> runs;
    std::vector<std::string> days;
    for (std::size_t i = 0; i < c.days.size(); ++i) {
      // Each run loads the saves of the one before it. The runs live on the heap, so the pointer
      // to the previous one stays valid when the vector grows.
      runs.push_back(std::make_unique<GameRunOfDay>(c.events, runs.empty() ? nullptr : runs.back().get()));
      // Consecutive dates make every run after the first close the event it inherited.
      runs.back()->Prepare(On(10 + static_cast<int>(i), 12h));
      days.push_back(runs.back()->CurrentId());
    }
    EXPECT_EQ(days, c.days);
  }
}

TEST(DailyEventLoaderTest, TheClosedEventsAnalyticsAreTrue) {
  // The empty blocks and the named tasks give a fixed set, so the order in TasksIds can be checked
  // exactly.
  GameRunOfDay first({EventConfig("e1", 1, "", "cubes, points", "GoldCoin:50:0.3, RedGift:1:0.6, GreenGift:1:1")});
  first.Prepare(On(18, 10h));
  // Claims 20 of the 30 points, which gives the 66.7 percent checked below.
  first.rig.saves->SetTaskRewardClaimed("points");
  // Index 1 is left out, so the text must carry the reward's place in the configuration: GreenGift
  // is the second one claimed but keeps index 2.
  first.rig.saves->SaveClaimedReward(0);
  first.rig.saves->SaveClaimedReward(2);
  // A saved completion time takes precedence over the time from start to close, which would be 25
  // hours here, capped at a day.
  first.rig.saves->SaveTasksCompletionTime(5000);
  first.rig.clock.engine.Seconds(3);
  {
    GameRunOfDay same(first.rig.configs->EventsConfigs, &first);
    same.Prepare(On(19, 1h));
    ASSERT_EQ(same.passed.size(), 1u);
    const auto& passed = same.passed[0];
    EXPECT_EQ(passed.EventId, "e1");
    EXPECT_EQ(passed.EventNumberForPlayer, 1);
    EXPECT_EQ(passed.TasksIds, "cubes,points");
    EXPECT_FLOAT_EQ(passed.CompletionPercentage, 100.0f * 20 / 30);
    EXPECT_EQ(passed.CollectedRewards, "GoldCoin with index 0,GreenGift with index 2");
    EXPECT_EQ(passed.SecondsFromDailyEventStart, 5000) << "the saved time of all tasks complete";
    EXPECT_EQ(same.CurrentId(), "e1") << "a cycle of one starts again";
  }
  // The inner run worked on copies, so `first` still holds e1 of the 18th. Tasks without points
  // and a completion time of 0 now lead to the two fallbacks.
  first.rig.configs->TasksConfigs = {Task("cubes", "MoveCubesTask", 1, 5, 0), Task("points", "GainRankPointsTask", 1, 5, 0)};
  first.rig.saves->SaveTasksCompletionTime(0);
  GameRunOfDay noPoints({EventConfig("e1", 1, "", "cubes, points")}, &first);
  // The constructor gave the new run its own tasks worth 10 and 20 points, so they are replaced
  // before the first request.
  noPoints.rig.configs->TasksConfigs = first.rig.configs->TasksConfigs;
  noPoints.Prepare(On(18, 20h + 30min));
  EXPECT_TRUE(noPoints.passed.empty()) << "same day";
  noPoints.Prepare(On(19, 0h));
  // At 20:30 the timer had 3.5 hours left, so ten hours on the engine's clock run it out well
  // before the next request.
  noPoints.rig.clock.engine.Seconds(10 * 3600);
  noPoints.rig.signals->Fire<PrepareDailyEvent>();
  ASSERT_EQ(noPoints.passed.size(), 1u);
  EXPECT_EQ(noPoints.passed[0].CompletionPercentage, 0) << "no points to claim is 0, not 0/0";
  EXPECT_EQ(noPoints.passed[0].SecondsFromDailyEventStart, 86'400)
      << "from start to close, at most a day, though the timer ran out hours ago";
}

TEST(DailyEventLoaderTest, WaitsOnceForTheNetworkTime) {
  GameRunOfDay run(kThreeEvents);
  run.rig.signals->Fire<PrepareDailyEvent>();
  run.rig.signals->Fire<PrepareDailyEvent>();
  EXPECT_EQ(run.rig.network->asked, 1) << "a second ask while waiting is ignored";
  EXPECT_TRUE(run.rig.lines.empty());
  // The first date ends the wait and dates the event. The second must change nothing, so the start
  // stays on the 18th.
  run.rig.signals->Fire(GlobalDateTimeUpdated{On(18, 9h)});
  run.rig.signals->Fire(GlobalDateTimeUpdated{On(19, 9h)});
  EXPECT_THAT(run.rig.lines, ElementsAre("started", "prepared"));
  EXPECT_EQ(run.rig.loader->CurrentEvent()->StartDateTime, "12/18/2026 00:00:00");
}

TEST(DailyEventLoaderTest, TheDaysEndPreparesTheNextEvent) {
  GameRunOfDay run(kThreeEvents);
  run.rig.Record<DailyEventTimerEnded>([](const auto&) { return std::string("timer ended"); });
  // Asks for the next day from within the timer's own signal, with the date moved on first. The
  // new preparation therefore runs nested inside the end of the old day.
  const auto again = run.rig.signals->Subscribe<DailyEventTimerEnded>([&run] {
    run.rig.network->now = On(19, 0h);
    run.rig.signals->Fire<PrepareDailyEvent>();
  });
  run.Prepare(On(18, 23h));
  // At 23:00 there are 3600 seconds left; one more takes the clock past midnight.
  run.rig.clock.engine.Seconds(3601);
  // Three lines up to the timer's end, one for each of e1's two unfinished tasks, then finished,
  // started and prepared: 3 + 2 + 3 = 8.
  ASSERT_EQ(run.rig.lines.size(), 8u);
  EXPECT_THAT(std::vector(run.rig.lines.begin(), run.rig.lines.begin() + 3), ElementsAre("started", "prepared", "timer ended"));
  EXPECT_THAT(std::vector(run.rig.lines.end() - 3, run.rig.lines.end()), ElementsAre("finished", "started", "prepared"));
  EXPECT_FALSE(run.rig.timer->IsRunning() && run.rig.timer->SecondsLeft() < 86'000) << "a new day's count";
  EXPECT_EQ(run.CurrentId(), "e2");
}

TEST(DailyEventLoaderTest, ConfigurationGapsCloseSkipOrPrepareNothing) {
  GameRunOfDay first(kThreeEvents);
  first.Prepare(On(18, 10h));
  // The date is still the event's own day, so only the missing configuration can be the reason for
  // closing e1.
  GameRunOfDay removed({EventConfig("e2", 2, "1:1"), EventConfig("e3", 3, "1:1")}, &first);
  removed.Prepare(On(18, 11h));
  EXPECT_EQ(removed.rig.events->GetEventById("e1")->EndDateTime, "12/18/2026 11:00:00")
      << "an event without configuration is closed";
  EXPECT_EQ(removed.CurrentId(), "e2");

  GameRunOfDay none({});
  none.Prepare(On(18, 10h));
  EXPECT_FALSE(none.rig.loader->IsPrepared());
  EXPECT_TRUE(none.rig.events->InGameEvents().empty());

  // The inherited event e2 has priority 2 and nothing here lies above it, so the choice falls back
  // to the lowest, e0, although it is listed last.
  GameRunOfDay lower({EventConfig("e1", 1, "1:1"), EventConfig("e2", 2, "1:1"), EventConfig("e0", 0, "1:1")}, &removed);
  lower.Prepare(On(19, 10h));
  EXPECT_EQ(lower.CurrentId(), "e0") << "no candidate above the passed priority: a new cycle";
}

}  // namespace
}  // namespace Game
