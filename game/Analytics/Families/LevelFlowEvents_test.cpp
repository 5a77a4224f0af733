/*
 * Checks the analytics events that level signals bring about, working through a rig that holds the
 * game state, fires the signals and records what was sent. A test first sets levels, counters and
 * saved challenges, then usually starts a level and fires the signal that ends it, because the
 * events are built from the state at that moment. Expectations compare parameters as key=value
 * text, and ElementsAre fixes both their number and their order, so adding, dropping or moving a
 * key in an event fails here. State and recorded events pile up within a test until the rig's
 * analytics are cleared.
 */
#include "game/Analytics/Families/LevelFlowEvents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/Currencies/Money.h"
#include "game/Analytics/testing/GameAnalyticsRig.h"
#include "game/Shared/Currencies/Coin.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/TimeAttackSignals.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LevelFlowEventsTest : public ::testing::Test {
 protected:
  // Shapes 10, sort 5, time attack 1: 14 levels passed in all.
  LevelFlowEventsTest() { rig.Load(10, 5, GameMode::Mordane); }

  std::string Value(const std::string& event, const std::string& key) const {
    const auto* found = rig.analytics->Last(Corvath::Analytics::kServiceTag, event);
    const auto* value = found != nullptr ? found->Parameters.Find(key) : nullptr;
    return value != nullptr ? Corvath::Analytics::ToText(*value) : "<none>";
  }
  // The status is set before the signal is fired, so a handler that reads it during the signal
  // already sees a started level.
  void StartLevel() {
    rig.SetStatus(GameState::LevelStarted);
    rig.Fire(LevelStartedAnalyticsSignal{});
  }

  // GoogleTest builds a new fixture for each test, so events, counters and play time from one test
  // do not reach the next.
  testing::GameAnalyticsRig rig;
};

TEST_F(LevelFlowEventsTest, AModeLevelStartsAndEndsWithThePartsKeysInOrder) {
  rig.Load(10, 1, GameMode::Sort);
  // One sort attempt is what the start event below reports as attempt=1, together with type=New.
  rig.levels->SetSortAttemptsCount(1);
  rig.counters->sortSteps = 12;
  rig.counters->undoUsed = 1;
  rig.counters->additionalBottleUsed = 1.5F;
  // The limits go out as the numbers they hold, although their keys begin with "has": 30 moves
  // stays 30 and a time limit of -1 stays -1. Only IsHidden becomes True or False.
  rig.counters->sortLevelOnScreen = SortLevelLimits{.MovesLimit = 30, .TimeLimit = -1, .IsHidden = true};
  rig.SetLevelTime(42.5F);
  StartLevel();
  EXPECT_THAT(rig.Last("LevelStarted"), ElementsAre("level=1", "type=New", "mode=Sort", "attempt=1"));
  EXPECT_EQ(rig.router->LastPlayedMode(), "Sort");
  EXPECT_EQ(rig.router->LastPlayedLevel(), 1);

  rig.Fire(LevelCompleting{});
  // With shapes 10 and sort 1 the total is 10, four less than the 14 reported for sort 5, so the
  // sort level counts towards it even while sort is being played.
  EXPECT_THAT(rig.Last("LevelEnded"),
              ElementsAre("level=1", "overallPassedLevels=10", "mode=Sort", "totalPlayTime=42.5", "playTime=42.5",
                          "result=Win", "undo=1", "additionalBottleUsed=1.5", "adBottleUsed=0", "attempt=1",
                          "steps=12", "multiBlockEnabled=False", "hasLimitedMoves=30", "hasLimitedTime=-1",
                          "hasHidden=True", "isApplicationQuit=False", "isSwitchToHome=False"));
}

TEST_F(LevelFlowEventsTest, AShapesLevelEndsWithItsHintsAndNoSortFields) {
  rig.counters->hintsUsed = 2;
  rig.counters->shapesSteps = 7;
  // The sort limits are filled in here, yet the end event has none of their keys: the mode played
  // decides which fields are sent, not whether limits are present.
  rig.counters->sortLevelOnScreen = SortLevelLimits{};
  StartLevel();
  // The flag is set after the start, so the result has to be read when the level ends. A skipped
  // level still counts as passed: the total is 14, the same as for a win.
  rig.levels->CurrentLevel()->SetSkipped(true);
  rig.Fire(LevelCompleting{});
  EXPECT_THAT(rig.Last("LevelEnded"),
              ElementsAre("level=10", "overallPassedLevels=14", "mode=Mordane", "totalPlayTime=0", "playTime=0",
                          "result=Skip", "hints=2", "attempt=0", "steps=7", "isApplicationQuit=False",
                          "isSwitchToHome=False"));
}

// One state, shapes 10, sort 5 and time attack 1, reported by each kind of level end.
TEST_F(LevelFlowEventsTest, OverallPassedLevelsFollowTheKindOfEndAndItsResult) {
  StartLevel();
  rig.Fire(LevelCompleting{});
  EXPECT_EQ(Value("LevelEnded", "overallPassedLevels"), "14");

  // Leaving without finishing gives one level less than the win above, 13 instead of 14, with the
  // same saved levels.
  StartLevel();
  rig.Fire(SwitchingToHome{});
  EXPECT_EQ(Value("LevelEnded", "result"), "uncompleted");
  EXPECT_EQ(Value("LevelEnded", "overallPassedLevels"), "13");

  // A challenge reports one less than a mode's level in the same state: 13 when completed and 12
  // when left unfinished. The mode is sent as Challenges, not as the Sort it is played in.
  rig.StartChallenge({.LevelNumber = 4, .ModeLevelNumber = 20, .Mode = GameMode::Sort});
  StartLevel();
  rig.Fire(ChallengeCompleted{});
  EXPECT_EQ(Value("LevelEnded", "mode"), "Challenges");
  EXPECT_EQ(Value("LevelEnded", "overallPassedLevels"), "13");
  StartLevel();
  rig.Fire(SwitchingToHome{});
  EXPECT_EQ(Value("LevelEnded", "overallPassedLevels"), "12");

  rig.StartChallenge({.LevelNumber = 1, .IsTimeAttack = true});
  StartLevel();
  rig.Fire(TimeAttackLevelCompleting{});
  EXPECT_EQ(Value("LevelEnded", "mode"), "TimeAttack");
  EXPECT_EQ(Value("LevelEnded", "overallPassedLevels"), "14");
}

// Both the stored time attack level and the started one are 8. The win is reported as level 7, one
// below that number, while the failure keeps 8. Raising the stored level from 1 to 8 also lifts
// the total for a win from 14 to 21.
TEST_F(LevelFlowEventsTest, ATimeAttackEndReportsTheWonLevelOrTheFailedOne) {
  rig.levelParts.challenges->timeAttackLevel = 8;
  rig.counters->timeAttackAttempts = 3;
  rig.counters->challengeLimit = 90;
  rig.StartChallenge({.LevelNumber = 8, .IsTimeAttack = true});
  StartLevel();
  EXPECT_THAT(rig.Last("LevelStarted"), ElementsAre("level=8", "mode=TimeAttack", "attempt=3"));
  rig.Fire(TimeAttackLevelCompleting{});
  EXPECT_THAT(rig.Last("LevelEnded"),
              ElementsAre("level=7", "overallPassedLevels=21", "mode=TimeAttack", "limit=90", "revives=0",
                          "boostedCoins=False", "totalPlayTime=0", "playTime=0", "attempt=3", "extraTimeUsesCount=0",
                          "result=Win", "isApplicationQuit=False", "isSwitchToHome=False"));
  StartLevel();
  rig.Fire(LevelFailing{});
  EXPECT_EQ(Value("LevelEnded", "level"), "8");
  EXPECT_EQ(Value("LevelEnded", "result"), "Fail");
}

TEST_F(LevelFlowEventsTest, AChallengeEndCarriesItsMissionAndTheSortCountersOfItsMission) {
  rig.counters->challengeLimit = 25;
  rig.counters->challengeMoves = 9;
  rig.counters->challengeStars = 2;
  rig.starsCoins->applied = true;
  // The saved entry for level 4 supplies completeCount=2. Level 5, used further down, has no entry
  // and is reported with 1.
  rig.challengesSave->challenges = {{.LevelNumber = 4, .Completed = true, .CompleteCount = 2}};
  rig.StartChallenge({.LevelNumber = 4, .ModeLevelNumber = 20, .Mode = GameMode::Sort});
  StartLevel();
  rig.Fire(ChallengeCompleted{});
  EXPECT_THAT(rig.Last("LevelEnded"),
              ElementsAre("level=4", "overallPassedLevels=13", "mode=Challenges", "mission=LimitedMoves", "limit=25",
                          "revives=0", "stars=2", "boostedCoins=True", "totalPlayTime=0", "playTime=0",
                          "result=Win", "completeCount=2", "steps=9", "isApplicationQuit=False",
                          "isSwitchToHome=False"));
  // With the boost switched on, the stars reward no longer decides boostedCoins: it is still
  // applied from above, yet the value turns False. The mission changes the keys too: a LimitedTime
  // end drops steps and closes with extraTimeUsesCount.
  rig.rewardsConfig->useBoost = true;
  rig.StartChallenge({.LevelNumber = 5, .Mode = GameMode::Sort, .Mission = ChallengeType::LimitedTime});
  StartLevel();
  rig.Fire(LevelFailing{});
  EXPECT_THAT(rig.Last("LevelEnded"),
              ElementsAre("level=5", "overallPassedLevels=13", "mode=Challenges", "mission=LimitedTime", "limit=25",
                          "revives=0", "stars=2", "boostedCoins=False", "totalPlayTime=0", "playTime=0",
                          "result=Fail", "completeCount=1", "isApplicationQuit=False", "isSwitchToHome=False",
                          "extraTimeUsesCount=0"));
}

TEST_F(LevelFlowEventsTest, AChallengeStartReportsTheNotEnoughCoinsRewardOnceAndClearsIt) {
  // The reward is calculated and then applied, which is the state the first start has to report as
  // True. That start also resets the reward, so the second one reports False.
  rig.notEnoughCoins->Calculate();
  rig.notEnoughCoins->Apply();
  rig.StartChallenge({.LevelNumber = 2, .Mode = GameMode::Mordane});
  StartLevel();
  EXPECT_THAT(rig.Last("LevelStarted"),
              ElementsAre("level=2", "mode=Challenges", "mission=LimitedMoves", "notEnoughCoinsApplied=True"));
  EXPECT_FALSE(rig.notEnoughCoins->Calculated());
  StartLevel();
  EXPECT_EQ(Value("LevelStarted", "notEnoughCoinsApplied"), "False");
  EXPECT_EQ(rig.router->LastPlayedMode(), "Challenges");
}

// The total already includes the level that has just ended: 30 after the first, then 30 + 45 = 75.
// A failed level adds its time just as a won one does.
TEST_F(LevelFlowEventsTest, LevelTimesAddUpToTheTotalPlayTime) {
  rig.SetLevelTime(30);
  StartLevel();
  rig.Fire(LevelCompleting{});
  EXPECT_EQ(Value("LevelEnded", "totalPlayTime"), "30");
  rig.SetLevelTime(45);
  StartLevel();
  rig.Fire(LevelFailing{});
  EXPECT_EQ(Value("LevelEnded", "totalPlayTime"), "75");
  EXPECT_EQ(rig.statistic->TotalGameTime(), 75);
}

TEST_F(LevelFlowEventsTest, MilestoneLevelsGoToBothServicesAndAChallengeOnlyAtItsFirstCompletion) {
  // One list serves both kinds of level: 25 matches the sort level loaded next, and 3 matches the
  // challenge started later.
  rig.configs->AnalyticsConfig.SpecialLevelCompleteLevels = {25, 3};
  rig.Load(10, 25, GameMode::Sort);
  StartLevel();
  rig.Fire(LevelCompleting{});
  EXPECT_THAT(rig.ServiceNames(), ElementsAre("LevelStarted", "LevelEnded", "SortLevel25Ended"));
  EXPECT_THAT(rig.AttributionNames(), ElementsAre("SortLevel25Ended"));

  rig.analytics->Clear();
  rig.StartChallenge({.LevelNumber = 3, .Mode = GameMode::Sort});
  rig.Fire(LevelCompleting{});
  EXPECT_THAT(rig.AttributionNames(), ElementsAre("ChallengeComplete_3"));
  rig.analytics->Clear();
  // Once the save marks challenge 3 as completed, the same signal sends nothing at all, so
  // replaying a challenge does not repeat its milestone.
  rig.challengesSave->challenges = {{.LevelNumber = 3, .Completed = true, .CompleteCount = 1}};
  rig.Fire(LevelCompleting{});
  EXPECT_THAT(rig.analytics->Events(), IsEmpty());

  // Sort level 25 is on the milestone list, but with the status already at LevelCompleted the
  // signal must not report it a second time.
  rig.SetStatus(GameState::LevelCompleted);
  rig.StopChallenges();
  rig.Fire(LevelCompleting{});
  EXPECT_THAT(rig.analytics->Events(), IsEmpty());
}

// The order matters: the unfinished level is closed before SwitchToHome is sent. After a win there
// is nothing left to close, so the second half expects a single LevelEnded that still says Win,
// not a second one saying uncompleted.
TEST_F(LevelFlowEventsTest, GoingHomeEndsAnUnfinishedLevelFirst) {
  StartLevel();
  rig.Fire(SwitchingToHome{});
  EXPECT_THAT(rig.ServiceNames(), ElementsAre("LevelStarted", "LevelEnded", "SwitchToHome"));
  EXPECT_EQ(Value("LevelEnded", "isSwitchToHome"), "True");
  EXPECT_THAT(rig.Last("SwitchToHome"), ElementsAre("mode=Mordane"));

  rig.analytics->Clear();
  StartLevel();
  rig.Fire(LevelCompleting{});
  rig.Fire(SwitchingToHome{});
  EXPECT_THAT(rig.ServiceNames(), ElementsAre("LevelStarted", "LevelEnded", "SwitchToHome"));
  EXPECT_EQ(Value("LevelEnded", "result"), "Win");
}

TEST_F(LevelFlowEventsTest, QuittingDuringALevelReportsItUnfinishedAndKeepsItOpen) {
  // No level has been started yet, so quitting has nothing to report.
  rig.applicationEvents->Quit();
  EXPECT_THAT(rig.analytics->Events(), IsEmpty());
  rig.StartChallenge({.LevelNumber = 2, .IsTimeAttack = true});
  StartLevel();
  rig.applicationEvents->Quit();
  EXPECT_EQ(Value("LevelEnded", "mode"), "TimeAttack");
  EXPECT_EQ(Value("LevelEnded", "result"), "uncompleted");
  EXPECT_EQ(Value("LevelEnded", "isApplicationQuit"), "True");
  // Reporting the quit does not settle the level: the context goes on treating its end as still to
  // come.
  EXPECT_TRUE(rig.router->Context().IsLevelUncompleted());
}

TEST_F(LevelFlowEventsTest, TheLevelsCoinsTryAnotherModeAndRankUp) {
  rig.coins->Add({Coin::Instance(), 1000}, "test");
  // ASSERT stops the test if the spending fails, since the balance expected below depends on it.
  // 1000 - 300 leaves currCoins=700, while collectedCoins stays at the 1000 earned, shown as
  // 1.00k. The 40 coins of the level are reported but not added to the balance.
  ASSERT_TRUE(rig.coins->TrySpend({Coin::Instance(), 300}, "test"));
  rig.Fire(LevelEndedCoins{.CoinsOnLevel = 40});
  EXPECT_THAT(rig.Last("LevelEndedCoins"), ElementsAre("coinsByLevel=40", "currCoins=700", "collectedCoins=1.00k"));

  rig.Fire(TryAnotherModeButtonPressed{});
  EXPECT_THAT(rig.Last("TryAnotherModeButtonPressed"), ElementsAre("level=10", "mode=Mordane"));
  // Comparing the whole list also proves that the LevelEndedCoins event fired earlier did not go
  // to the attribution service.
  EXPECT_EQ(rig.AttributionNames(), std::vector<std::string>{"TryAnotherModeButtonPressed"});

  // A rank-up carries the levels of both modes, sort 5 and shapes 10, whichever mode is being
  // played.
  rig.Fire(RankUpdated{.Rank = 3});
  EXPECT_THAT(rig.Last("RankUp"), ElementsAre("rank_num=3", "mode=Mordane", "sort_level=5", "mordane_level=10"));
}

}  // namespace
}  // namespace Game
