/*
 * Exercises the time mission, the star counting and the revive counter on a shared rig that fires
 * signals and moves time forward. The clock tests follow an attempt from its first selection
 * through pauses to a time-out, then to a watched ad, a failed ad or a restart. Parameterised
 * cases cover the ways a time-out ends without an offer and the stars looked up for what a mission
 * left. Waits are chosen to land just before or just after a limit, so their order and lengths
 * matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Challenges/Missions/testing/MissionsRig.h"

namespace Game {
namespace {

using testing::MissionsRig;

// A limited-time sort challenge armed and waiting for the first selection.
struct TimedRig : MissionsRig {
  // CheckTimeOut asks for the game status, so the rig sets one in which a revive can still be
  // offered.
  explicit TimedRig(std::int32_t limit = 60, GameMode mode = GameMode::Sort) {
    StartChallenge(mode, ChallengeType::LimitedTime, limit);
    SetStatus(GameState::LevelStarted);
  }
  // Raises the selection event of the mode in play, the one the clock hooked for this level.
  void Select() { (challenges.provider->CurrentChallengeConfig()->Mode == GameMode::Sort ? level->bottleSelected
                                                                                          : level->figureSelected)
                      .Invoke(); }
  bool Grant(std::int32_t seconds) {
    bool granted = false;
    // The coroutine is started but not awaited, and granted is read straight after. The ad
    // therefore has to answer without suspending, or the result would read as false.
    [&]() -> engine::Task<void> { granted = co_await clock->WatchAdToGiveAdditionalTime(seconds); }();
    return granted;
  }
};

TEST(LimitedTimeSystemTest, AnUntouchedLevelLosesNoTimeAndThePauseAndOfferWindowsStopTheClockForTheirSpan) {
  TimedRig rig;
  rig.signals->Fire<PauseGame>();  // before the first selection: nothing to stop
  // Must not start the clock: timerStarted_ is still false, so the handler leaves paused_ set.
  rig.signals->Fire<ResumeGame>();
  rig.Wait(5);
  EXPECT_FLOAT_EQ(rig.clock->TimeLeft(), 60);

  rig.Select();
  rig.Wait(2);
  rig.signals->Fire<PauseGame>();
  rig.Wait(3);
  // The 2 s before the pause count and the 3 s under it do not.
  EXPECT_NEAR(rig.clock->TimeCount(), 2, 1e-3);
  rig.signals->Fire<ResumeGame>();
  rig.Wait(1);
  EXPECT_NEAR(rig.clock->TimeCount(), 3, 1e-3);

  // Each window closes before the next opens, because paused_ is a single flag and not a count of
  // open windows. The three spans of 1 s must leave the count at 3.
  rig.signals->Fire<NoAdsOfferOpened>();
  rig.Wait(1);
  rig.signals->Fire(NoAdsOfferClosed{});
  rig.signals->Fire<RouletteWindowOpened>();
  rig.Wait(1);
  rig.signals->Fire<RouletteWindowClosed>();
  rig.clock->TryPauseTimer();  // the colour hint
  rig.Wait(1);
  rig.clock->TryPlayTimer();
  EXPECT_NEAR(rig.clock->TimeCount(), 3, 1e-3);
}

TEST(LimitedTimeSystemTest, LimitSixtyTimesOutBlocksInputOffersTheRevive1sLaterAndFifteenSecondsRunOnFrom45) {
  TimedRig rig;
  rig.Select();
  // Just short of the limit, so input is not blocked yet.
  rig.Wait(59.9);
  EXPECT_EQ(rig.Fired<BlockInput>(), 0);
  rig.Wait(0.2);  // the frame that reaches 60 s
  EXPECT_EQ(rig.Fired<BlockInput>(), 1);
  // The time-out came about 0.1 s before the last wait ended, so this makes roughly 0.8 s of the 1
  // s delay. The 0.3 s that follows brings it to about 1.1 s and the offer is due.
  rig.Wait(0.7);
  EXPECT_EQ(rig.Fired<OfferRevive>(), 0);
  rig.Wait(0.3);
  EXPECT_EQ(rig.Fired<OfferRevive>(), 1);
  rig.SetStatus(GameState::ReviveOffered);

  rig.signals->Fire<ResumeGame>();  // the paused clock of a timed-out level stays
  rig.Wait(1);
  ASSERT_TRUE(rig.Grant(15));
  // The count stood at about 60 through the roughly 2 s since the time-out, so taking 15 off gives
  // 45. The tolerance leaves room for the frame that overshot the limit.
  EXPECT_NEAR(rig.clock->TimeCount(), 45, 0.06);
  EXPECT_EQ(rig.Fired<ReviveUsed>(), 1);
  EXPECT_EQ(rig.advertiser->shownRewarded, std::vector<std::string>{"SortAdditionalTimeChal"});
  // The clock runs on after the grant without a new selection.
  rig.Wait(1);
  EXPECT_NEAR(rig.clock->TimeCount(), 46, 0.06);
}

TEST(LimitedTimeSystemTest, ASkippedAdGivesNoTime) {
  TimedRig rig(5);
  rig.Select();
  rig.Wait(5.1);
  // Stands for every result other than Watched: the method returns false before it touches the
  // count or fires ReviveUsed.
  rig.advertiser->rewardedResult = Corvath::Ads::AdResult::DisplayFailed;
  EXPECT_FALSE(rig.Grant(15));
  rig.Wait(1);
  // Nothing was taken off, so the count is still at or past the limit of 5.
  EXPECT_GE(rig.clock->TimeCount(), 5);
  EXPECT_EQ(rig.Fired<ReviveUsed>(), 0);
}

// One event that happens between the time-out and its delayed check; during is run 0.3 s into that
// second.
struct TimeOutCase {
  std::string name;
  GameMode mode;
  std::function<void(TimedRig&)> during;
};

// No revive comes after the second that follows a time-out when the level was won by then, or is no longer
// the attempt that timed out.
class LimitedTimeNoReviveTest : public ::testing::TestWithParam<TimeOutCase> {};

TEST_P(LimitedTimeNoReviveTest, TheTimeOutOffersNothing) {
  TimedRig rig(10, GetParam().mode);
  rig.Select();
  rig.Wait(10.05);
  // Without a time-out the final zero would prove nothing, so the test stops here if none came.
  ASSERT_EQ(rig.Fired<BlockInput>(), 1);
  rig.Wait(0.3);
  GetParam().during(rig);
  // Ends about 1.3 s after the time-out, past the moment the offer would have come.
  rig.Wait(1);
  EXPECT_EQ(rig.Fired<OfferRevive>(), 0);
}

// The first three cases let the delayed check run and return early, on the bottles, the status or
// the shapes level. The last three cancel the pending check through a signal handler.
INSTANTIATE_TEST_SUITE_P(
    Cases, LimitedTimeNoReviveTest,
    ::testing::Values(
        TimeOutCase{"AllBottlesComplete", GameMode::Sort, [](TimedRig& rig) { rig.level->bottlesPrecompleted = true; }},
        TimeOutCase{"LevelCompleting", GameMode::Sort, [](TimedRig& rig) { rig.SetStatus(GameState::LevelCompleting); }},
        TimeOutCase{"ShapesLevelCompleting", GameMode::Mordane, [](TimedRig& rig) { rig.level->shapesCompleting = true; }},
        TimeOutCase{"Restart", GameMode::Sort, [](TimedRig& rig) { rig.signals->Fire<LevelRestarting>(); }},
        TimeOutCase{"Home", GameMode::Sort, [](TimedRig& rig) { rig.signals->Fire<SwitchingToHome>(); }},
        TimeOutCase{"DebugJump", GameMode::Sort, [](TimedRig& rig) { rig.signals->Fire<BeforeMoveToLevel>(); }}),
    [](const auto& info) { return info.param.name; });

TEST(LimitedTimeSystemTest, ARestartWaitsForANewFirstSelectionAndAMovesChallengeLeavesTheClockIdle) {
  TimedRig rig;
  rig.Select();
  rig.Wait(3);
  rig.signals->Fire<LevelRestarting>();
  // The restart zeroed the count and set paused_, so these 2 s must add nothing until the next
  // selection.
  rig.Wait(2);
  EXPECT_FLOAT_EQ(rig.clock->TimeCount(), 0);
  rig.Select();
  rig.Wait(1);
  EXPECT_NEAR(rig.clock->TimeCount(), 1, 1e-3);

  // A moves mission never arms the clock, so active_ stays false and paused_ keeps its initial
  // true.
  MissionsRig moves;
  moves.StartChallenge(GameMode::Sort, ChallengeType::LimitedMoves, 10);
  moves.level->bottleSelected.Invoke();
  moves.Wait(2);
  EXPECT_FALSE(moves.clock->IsActive());
  EXPECT_FLOAT_EQ(moves.clock->TimeCount(), 0);
}

struct StarsCase {
  std::string name;
  ChallengeType mission;
  double used;  // moves made, or seconds played
  std::int32_t stars;
};

class MissionStarsTest : public ::testing::TestWithParam<StarsCase> {};

TEST_P(MissionStarsTest, AWinCountsTheStarsOfWhatTheMissionLeft) {
  MissionsRig rig;
  // Each entry pairs a star count with an inclusive range of what is left: 10 moves less 3 leaves
  // 7, within 5 to 99, for 3 stars.
  rig.challenges.configs->LimitedMovesStars.StarsAccordances = {{3, {5, 99}}, {2, {2, 4}}, {1, {0, 1}}};
  // The gap between 9 and 10 is deliberate: 30 s less 20.5 leaves 9.5, which is rounded down to 9
  // and earns 1 star.
  rig.challenges.configs->LimitedTimeStars.StarsAccordances = {{1, {0, 9}}, {3, {10, 60}}};
  const StarsCase& test = GetParam();
  const std::int32_t limit = test.mission == ChallengeType::LimitedMoves ? 10 : 30;
  rig.StartChallenge(GameMode::Sort, test.mission, limit);
  rig.SetStatus(GameState::LevelStarted);
  if (test.mission == ChallengeType::LimitedMoves) {
    rig.Pour(static_cast<int>(test.used));
  } else {
    // The clock ignores Advance until the first selection has come.
    rig.level->bottleSelected.Invoke();
    // One large step is enough here, as the times used stay below the limit of 30.
    rig.clock->Advance(static_cast<float>(test.used));
  }
  auto command = std::make_shared<CountStarsCommand>();
  command->Inject(rig.challenges.provider,
                  std::make_shared<LimitedMovesStarsSystem>(rig.moves, rig.challenges.configs, rig.challenges.stars),
                  std::make_shared<LimitedTimeStarsSystem>(rig.clock, rig.challenges.configs, rig.challenges.stars));
  command->Execute();
  EXPECT_EQ(rig.challenges.stars->CurrentChallengeStars(), test.stars);
}

INSTANTIATE_TEST_SUITE_P(Tables, MissionStarsTest,
                         ::testing::Values(StarsCase{"SevenMovesLeft", ChallengeType::LimitedMoves, 3, 3},
                                           StarsCase{"TwoMovesLeft", ChallengeType::LimitedMoves, 8, 2},
                                           StarsCase{"NoMoveLeft", ChallengeType::LimitedMoves, 10, 1},
                                           StarsCase{"TwelvePointFourSecondsLeft", ChallengeType::LimitedTime, 17.6, 3},
                                           StarsCase{"NinePointFiveSecondsLeft", ChallengeType::LimitedTime, 20.5, 1}),
                         [](const auto& info) { return info.param.name; });

TEST(MissionStarsTest, ATableWithoutTheValueGivesNoStarsAndATimeAttackLevelKeepsThePreviousCount) {
  MissionsRig rig;
  rig.challenges.configs->LimitedMovesStars.StarsAccordances = {{3, {5, 9}}};
  // Starts from 2 to show that a value outside the table writes 0 and does not leave the old
  // count.
  rig.challenges.stars->SetCurrentChallengeStars(2);
  LimitedMovesStarsSystem(rig.moves, rig.challenges.configs, rig.challenges.stars).CountStars();
  EXPECT_EQ(rig.challenges.stars->CurrentChallengeStars(), 0);

  rig.challenges.stars->SetCurrentChallengeStars(2);
  // The mission is a timed one, yet the command returns before either counter runs because the
  // level is a time attack.
  rig.StartChallenge(GameMode::Sort, ChallengeType::LimitedTime, 30, /*timeAttack=*/true);
  auto command = std::make_shared<CountStarsCommand>();
  command->Inject(rig.challenges.provider,
                  std::make_shared<LimitedMovesStarsSystem>(rig.moves, rig.challenges.configs, rig.challenges.stars),
                  std::make_shared<LimitedTimeStarsSystem>(rig.clock, rig.challenges.configs, rig.challenges.stars));
  command->Execute();
  EXPECT_EQ(rig.challenges.stars->CurrentChallengeStars(), 2);
}

TEST(ReviveCountSystemTest, CountsTheRevivesOfAnAttemptUntilTheNextLevelStart) {
  MissionsRig rig;
  rig.StartChallenge(GameMode::Sort, ChallengeType::LimitedMoves, 1);
  rig.signals->Fire<ReviveUsed>();
  // A restart must not reset the counter, so the revives on both sides of it add up to 2.
  rig.signals->Fire<LevelRestarting>();
  rig.signals->Fire<ReviveUsed>();
  EXPECT_EQ(rig.revives->ReviveUsed(), 2);
  rig.signals->Fire<LevelStarting>();
  EXPECT_EQ(rig.revives->ReviveUsed(), 0);
}

}  // namespace
}  // namespace Game
