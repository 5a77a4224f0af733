#include "game/Analytics/Families/LiveEventEvents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/async/testing/LogCapture.h"
#include "game/Analytics/EventValues.h"
#include "game/Analytics/testing/AnalyticsContextRig.h"
#include "game/InGameEvents/DailyChampionship/DCSignals.h"
#include "game/InGameEvents/DailyChampionship/testing/ChampionshipApp.h"
#include "game/InGameEvents/DailyEvent/DailyEventSignals.h"
#include "game/SignupRewardSystem/SignupRewardSignals.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
namespace DailySignals = DailyEventAnalyticsSignals;

// A championship of one sort event "A" with task "task" and two bots, set up before the run is made.
struct OneSortChampionship {
  OneSortChampionship() {
    testing::TheChampionshipDoubles() = testing::ChampionshipDoubles{};
    testing::ChampionshipDoubles& doubles = testing::TheChampionshipDoubles();
    DCConfigs& c = *doubles.configs;
    c.EventsConfigs.Events = {testing::DCEvent("A", 1, 24, 1)};
    c.TasksConfigs.Tasks = {testing::DCTask("task", TaskTargetMode::Sort)};
    c.LeaderboardConfig.LeaderboardsUpdateData = {1, 3.0f / 3600, 4, 4, 2, 0.5f};
    c.LeaderboardConfig.BotsDistributionList = {{"bot", 2}};
    c.BotsConfig.Bots = {{"bot", 1.5f, 1, 1, 1, 1}};
    doubles.network->now = testing::December(28);
    doubles.levels->mode = GameMode::Sort;
  }
};

// The family over that championship; it follows the rig's bus, on which the test fires the championship's
// signals itself.
class LiveEventEventsTest : public ::testing::Test {
 protected:
  LiveEventEventsTest() {
    rig_.Declare<DailyEventRewardClaimed, DailySignals::DailyTaskNotCompleted, DailySignals::DailyTaskCompleted,
                 DailySignals::DailyTasksEventPassed, DailySignals::DailyEventTaskRewardClaimed, DCEventStarted,
                 DCEventEnded, DCLeaderboardOpened, PlayerJoinedDCEvent, DCEventStartedWindowClosed,
                 SignUpButtonClicked, GameReturnAfterSignUp, SignUpPopupShown, SignUpRewardClaimed>();
    family_.Subscribe();
  }

  OneSortChampionship championship_;
  testing::ChampionshipDoubles& doubles_ = testing::TheChampionshipDoubles();
  testing::ChampionshipRun run_;
  testing::AnalyticsContextRig rig_;
  LiveEventEvents family_{rig_.context, run_.Shared<DCSaveableComponent>(), doubles_.configs,
                          run_.Shared<DCLeaderboard>(), doubles_.network};
};

TEST_F(LiveEventEventsTest, AClosedTasksShareIsWrittenWithTwoIntegerDigitsAndTwoDecimals) {
  struct Case {
    float fraction;
    std::string text;
  };
  for (const Case& c :
       {Case{0.333f, "33.30"}, Case{0, "00.00"}, Case{0.05f, "05.00"}, Case{0.5f, "50.00"}, Case{1, "100.00"}}) {
    rig_.analytics->Clear();
    rig_.signals->Fire(DailySignals::DailyTaskNotCompleted{"t1", "day_1", c.fraction});
    EXPECT_THAT(rig_.Sent(), ElementsAre("firebase DailyTasksTaskNotCompleted {taskId=t1:string, eventId=day_1:string, "
                                         "taskCompletionPercentage=" +
                                         c.text + ":string}"));
  }
  EXPECT_EQ(PercentText(-0.05), "-05.00");
}

TEST_F(LiveEventEventsTest, TheSignUpWindowReachesTheAttributionServiceWithoutItsResult) {
  rig_.signals->Fire(SignUpPopupShown{12, "level_reached", "Closed"});
  rig_.signals->Fire(SignUpButtonClicked{12, "settings_button"});
  EXPECT_THAT(
      rig_.Sent(),
      ElementsAre("appsflyer SignUpPopupShown {level=12:int, trigger=level_reached:string}",
                  "firebase SignUpPopupShown {level=12:int, trigger=level_reached:string, result=Closed:string}",
                  "firebase SignUpButtonClicked {level=12:int, trigger=settings_button:string}",
                  "appsflyer SignUpButtonClicked {level=12:int, trigger=settings_button:string}"));
}

TEST_F(LiveEventEventsTest, TheRunningChampionshipIsReportedWithItsTaskAndLeaderboard) {
  run_.Home();
  ASSERT_EQ(run_.RunningId(), "A");
  rig_.signals->Fire(DCEventStarted{});
  rig_.signals->Fire(PlayerJoinedDCEvent{JoinDCEventResource::EventCard});
  rig_.signals->Fire(DCEventStartedWindowClosed{ClosedWindowButtonType::Later});
  rig_.signals->Fire(DCLeaderboardOpened{});
  const std::string counter = std::to_string(run_.Championship().PlayerChampionshipCounter());
  EXPECT_THAT(rig_.Sent(),
              ElementsAre("firebase InGameEventStarted {eventId=A:string, eventNumberForPlayer=" + counter +
                              ":int, taskId=task:string}",
                          "firebase PlayerJoinedEvent {eventId=A:string, eventNumberForPlayer=" + counter +
                              ":int, joinedFrom=EventCard:enum}",
                          "firebase DailyChampionshipEventStartWindowClosed {eventId=A:string, eventNumberForPlayer=" +
                              counter + ":int, closedWith=Later:enum}",
                          "firebase DailyChampionshipLeaderboardOpened {eventId=A:string, eventNumberForPlayer=" +
                              counter + ":int, progress=0:int, place=1:int, firstPlaceProgress=0:int}"));
}

TEST_F(LiveEventEventsTest, WithoutTheEventItsConfigurationOrTheNetworkTimeNothingIsSentAndNothingIsStarted) {
  engine::testing::LogCapture log{engine::LogLevel::Warning};
  rig_.signals->Fire(DCEventStarted{});
  rig_.signals->Fire(PlayerJoinedDCEvent{});
  rig_.signals->Fire(DCEventEnded{testing::December(29)});
  run_.Home();
  doubles_.network->now.reset();
  const int askedBefore = doubles_.network->asked;
  rig_.signals->Fire(DCLeaderboardOpened{});
  EXPECT_EQ(doubles_.network->asked, askedBefore) << "reporting starts no fetch of the network time";
  doubles_.configs->EventsConfigs.Events.clear();
  rig_.signals->Fire(DCEventStarted{});
  EXPECT_THAT(rig_.Sent(), IsEmpty());
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("InGameEventStarted not sent: no championship event is running")));
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("InGameEventEnded not sent: no passed event")));
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("InGameEventStarted not sent: no configuration of the event A")));
}

}  // namespace
}  // namespace Game
