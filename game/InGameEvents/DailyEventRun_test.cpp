// The daily event in the real game, run headless on the fixed clock against a local date source: the first
// run starts the configured event dated that day at midnight with its fixed tasks; a sort level won by taps
// counts in the next save; another run that day starts nothing, and a run two days on closes the event and
// starts the next of the cycle.

#include <chrono>
#include <ctime>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/io/testing/TempDir.h"
#include "game/InGameEvents/DailyEvent/DailyEventSave.h"
#include "game/InGameEvents/InGameEventsSave.h"
#include "game/Shared/testing/GameRun.h"
#include "game/Shared/testing/SortLevelScripts.h"
#include "platform/http/testing/DateHeaderServer.h"

namespace Game {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// 18 December 2026, 10:00 UTC.
constexpr std::time_t kDailyEventRunStart = 1'797'588'000;

// Runs the whole game several times over one data folder, so each run picks up the saves of the
// run before it, while the overlay folder replaces chosen settings and configs. What happened is
// read from the run's output and from the stored records.
class DailyEventRunTest : public ::testing::Test {
 protected:
  // The overlay has to be complete before the first run. It takes the date from the local server,
  // names the event's two tasks outright so that the stored ids can be compared, and puts first
  // the sort level that the script knows how to win.
  DailyEventRunTest() {
    testing::WriteFile(overlay_ / "Settings/GlobalDateTimeSettings.json", date_.Settings());
    testing::WriteFile(overlay_ / "Configs/daily_event_general.json", R"({"MinLevel": 0})");
    testing::WriteFile(overlay_ / "Configs/dt_event_1.json",
                       R"([{"Id": "fixed_tasks", "Priority": 1, "TasksByComplexity": "",
                            "TasksIds": "level_sort_3, move_cubes_30", "Reward": "GoldCoin:50:0.5, GreenGift:1:1"}])");
    testing::WriteFile(overlay_ / "Configs/tutorials_config.json", testing::kNoHomeOrSortTutorials);
    testing::WriteFile(overlay_ / "Configs/sort_levels_order.json", testing::kSortLevelThreeFirstOrder);
  }

  std::string RunFor(int seconds) { return testing::RunGame(data_, overlay_, seconds); }
  std::string RunScript(const std::string& script) {
    testing::WriteFile(folder_.Path() / "script.txt", script);
    return testing::RunGameWith(data_, overlay_, "--fixed-fps 30 --script '" + (folder_.Path() / "script.txt").string() + "'");
  }

  // The record holds the event list as JSON text, so it is parsed a second time here. Without a
  // record the result is a null value of size 0, which the size assertions catch before anything
  // is indexed.
  nlohmann::json StoredEvents() const {
    const auto record = testing::StoredRecord<InGameEventsSave>(data_);
    return record ? nlohmann::json::parse(record->InGameEvents) : nlohmann::json();
  }
  // Keeps the stored order, so comparing with a list checks the order of the tasks too. No record
  // gives an empty list.
  std::vector<std::pair<std::string, float>> StoredTasks() const {
    std::vector<std::pair<std::string, float>> tasks;
    if (const auto record = testing::StoredRecord<DailyEventSave>(data_)) {
      for (const DailyEventTaskSave& task : record->DailyTaskSaves) tasks.emplace_back(task.Id, task.ProgressCount);
    }
    return tasks;
  }

  // The order of these members matters: data_ and overlay_ are built from the path of folder_, so
  // it has to be declared before them.
  platform::testing::DateHeaderServer date_{kDailyEventRunStart};
  engine::testing::TempDir folder_;
  std::filesystem::path data_ = folder_.Path() / "data";
  std::filesystem::path overlay_ = folder_.Path() / "overlay";
};

TEST_F(DailyEventRunTest, StartsTheDaysEventCountsAWonLevelAndMovesOnTwoDaysLater) {
  const std::string first = RunFor(8);
  EXPECT_THAT(first, HasSubstr("<color=red>Daily Tasks: started event (id = fixed_tasks, start = 12/18/2026 00:00:00)</color>"));
  EXPECT_THAT(first, HasSubstr("<color=red>Daily Event prepared</color>"));
  const nlohmann::json events = StoredEvents();
  ASSERT_EQ(events.size(), 1u) << events.dump();
  EXPECT_EQ(events[0]["EventId"], "fixed_tasks");
  EXPECT_EQ(events[0]["InGameEventType"], "DailyTasksEvent");
  // The clock stands at 10:00, but the event is dated from the midnight that began the day. The
  // end stays null while the event runs.
  EXPECT_EQ(events[0]["StartDateTime"], "12/18/2026 00:00:00");
  EXPECT_TRUE(events[0]["EndDateTime"].is_null());
  EXPECT_EQ(StoredTasks(), (std::vector<std::pair<std::string, float>>{{"level_sort_3", 0}, {"move_cubes_30", 0}}));

  // Each input waits for what it needs: the tap for the end of the app's opening, and the moves of
  // the level for the progress window.
  std::string script = "0 wait-for 60 log AppOpeningDone\n1 tap 540 1217\n2 wait-for 30 ui SortProgressWindow\n";
  double time = 5.0;
  script += testing::WinSortLevelThree(time);
  script += std::to_string(time + 3) + " quit\n";
  const std::string played = RunScript(script);
  EXPECT_THAT(played, Not(HasSubstr("Daily Tasks: started event"))) << "a second run that day starts nothing";
  EXPECT_THAT(played, Not(HasSubstr("Daily Tasks: finished event")));
  // One won level feeds both tasks: 1 for the completion and 7 for the moves made on the way.
  EXPECT_EQ(StoredTasks(), (std::vector<std::pair<std::string, float>>{{"level_sort_3", 1}, {"move_cubes_30", 7}}));

  // Moves the source from 10:00 on the 18th to 10:00 on the 20th. The old event therefore ends at
  // the actual time, 10:00, while the new one again starts at midnight.
  date_.MoveOn(std::chrono::hours(48));
  const std::string later = RunFor(8);
  // The expected text stops before the seconds, since they depend on how far into the run the
  // event is closed.
  EXPECT_THAT(later, HasSubstr("<color=red>Daily Tasks: finished event (id = fixed_tasks, start = 12/18/2026 00:00:00,end = 12/20/2026 10:00:"));
  EXPECT_THAT(later, HasSubstr("<color=red>Daily Tasks: started event (id = daily_event_2, start = 12/20/2026 00:00:00)</color>"));
  const nlohmann::json moved = StoredEvents();
  // The finished event stays in the list with its end filled in, and the new one comes after it.
  ASSERT_EQ(moved.size(), 2u) << moved.dump();
  EXPECT_THAT(moved[0]["EndDateTime"].get<std::string>(), HasSubstr("12/20/2026 10:00:"));
  EXPECT_EQ(moved[1]["EventId"], "daily_event_2");
  EXPECT_EQ(StoredTasks().size(), 3u) << "the next event's tasks are drawn";
}

}  // namespace
}  // namespace Game
