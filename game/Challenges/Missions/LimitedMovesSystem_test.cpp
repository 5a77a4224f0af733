/*
 * Drives the move counter from outside through MissionsRig: tests fire level signals, make pours
 * or drops, let time pass with Wait, and then compare the counter's numbers with how often the
 * block and revive signals were fired. Each test builds its own rig, so counts start fresh. The
 * parameterized suites share one case type, whose function changes the rig while the last move is
 * still being judged. The waits are chosen to fall on either side of the one second sort check and
 * the tenth of a second shapes check.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/Challenges/Missions/testing/MissionsRig.h"

namespace Game {
namespace {

using testing::MissionsRig;

TEST(LimitedMovesSystemTest, ALimitTenSortChallengeBlocksAtTheLastPourAndOffersTheRevive1sAfterTheLastCheck) {
  MissionsRig rig;
  rig.StartChallenge(GameMode::Sort, ChallengeType::LimitedMoves, 10);
  rig.SetStatus(GameState::LevelStarted);
  ASSERT_EQ(rig.moves->MovesLeft(), 10);

  for (int move = 0; move < 9; ++move) {
    rig.signals->Fire(RightBottleSelected{false});  // a selection alone is no move
    rig.Pour();
    // Nine checks are scheduled here with moves still left, so none of them may block input.
    rig.signals->Fire<LevelNotCompleted>();
  }
  EXPECT_EQ(rig.moves->MovesCount(), 9);
  EXPECT_EQ(rig.Fired<BlockInput>(), 0);

  // The tenth pour uses up the limit, and input is blocked at once, before LevelNotCompleted is
  // fired for it.
  rig.Pour();
  EXPECT_EQ(rig.moves->MovesLeft(), 0);
  EXPECT_EQ(rig.Fired<DisableButtons>(), 1);
  EXPECT_EQ(rig.Fired<BlockInput>(), 1);

  rig.Wait(0.5);  // the last pour's cubes land
  rig.signals->Fire<LevelNotCompleted>();
  // The check started after the half second wait, so 0.9 s is still short of its 1 s, and the next
  // 0.2 s brings it to 1.1 s.
  rig.Wait(0.9);
  EXPECT_EQ(rig.Fired<OfferRevive>(), 0);
  rig.Wait(0.2);
  EXPECT_EQ(rig.Fired<OfferRevive>(), 1);
}

// The name becomes the test's suffix; solve is the event under test, which in the second suite
// ends the level instead of solving it.
struct LastMoveCase {
  std::string name;
  std::function<void(MissionsRig&)> solve;
};

class LimitedMovesLastMoveTest : public ::testing::TestWithParam<LastMoveCase> {};

TEST_P(LimitedMovesLastMoveTest, AWinningLastMoveOffersNoRevive) {
  MissionsRig rig;
  rig.StartChallenge(GameMode::Sort, ChallengeType::LimitedMoves, 2);
  rig.SetStatus(GameState::LevelStarted);
  // Both moves of the limit are gone before solve runs, so only the state it sets can hold the
  // revive back.
  rig.Pour(2);
  GetParam().solve(rig);
  rig.signals->Fire<LevelNotCompleted>();
  rig.Wait(1.5);
  EXPECT_EQ(rig.Fired<OfferRevive>(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LimitedMovesLastMoveTest,
    ::testing::Values(
        LastMoveCase{"AllBottlesCompleted", [](MissionsRig& rig) { rig.level->bottlesCompleted = true; }},
        LastMoveCase{"LevelCompleting", [](MissionsRig& rig) { rig.SetStatus(GameState::LevelCompleting); }},
        LastMoveCase{"LevelCompleted", [](MissionsRig& rig) { rig.SetStatus(GameState::LevelCompleted); }}),
    [](const auto& info) { return info.param.name; });

// The check waiting on the last move belongs to its level: leaving or restarting it inside that second
// must not open a failed window over the next attempt or the home page.
class LimitedMovesLevelGoneTest : public ::testing::TestWithParam<LastMoveCase> {};

TEST_P(LimitedMovesLevelGoneTest, ThePendingCheckEndsWithItsLevel) {
  MissionsRig rig;
  rig.StartChallenge(GameMode::Sort, ChallengeType::LimitedMoves, 1);
  rig.SetStatus(GameState::LevelStarted);
  rig.Pour();
  rig.signals->Fire<LevelNotCompleted>();
  // Half of the check's second has passed when the level goes away; the following 1.0 s would
  // carry it to 1.5 s, well past the moment it would have fired.
  rig.Wait(0.5);
  GetParam().solve(rig);
  rig.Wait(1.0);
  EXPECT_EQ(rig.Fired<OfferRevive>(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LimitedMovesLevelGoneTest,
    ::testing::Values(LastMoveCase{"Home", [](MissionsRig& rig) { rig.signals->Fire<SwitchingToHome>(); }},
                      LastMoveCase{"Restart", [](MissionsRig& rig) { rig.signals->Fire<LevelRestarting>(); }},
                      LastMoveCase{"DebugJump", [](MissionsRig& rig) { rig.signals->Fire<BeforeMoveToLevel>(); }},
                      LastMoveCase{"NextStart", [](MissionsRig& rig) { rig.signals->Fire<LevelStarting>(); }}),
    [](const auto& info) { return info.param.name; });

TEST(LimitedMovesSystemTest, ShapesDropsCountAndTheLastOneThatCompletesTheFigureOffersNoRevive) {
  // Both outcomes use the same two drops. Only the flag set before the second drop differs, so it
  // alone decides between one offer and none.
  for (const bool completes : {false, true}) {
    MissionsRig rig;
    rig.StartChallenge(GameMode::Mordane, ChallengeType::LimitedMoves, 2);
    rig.SetStatus(GameState::LevelStarted);
    rig.signals->Fire(RightBottleSelected{true});  // not this mode's move
    rig.level->piecePlaced.Invoke();
    rig.level->shapesCompleting = completes;
    rig.level->piecePlaced.Invoke();
    EXPECT_EQ(rig.moves->MovesCount(), 2);
    rig.Wait(0.2);
    EXPECT_EQ(rig.Fired<OfferRevive>(), completes ? 0 : 1) << completes;
    EXPECT_EQ(rig.Fired<BlockInput>(), completes ? 0 : 1) << completes;
  }
}

TEST(LimitedMovesSystemTest, APlainSortLevelCountsDownItsRecordAndTheStateRestoredForIt) {
  MissionsRig rig;
  rig.level->restored = std::make_shared<LevelContent>();
  rig.level->restored->Parameters.Moves = {1, 20, 3};
  rig.StartPlainSortLevel(20);
  // The restored state has 3 of 20 moves left, so 20 - 3 = 17 count as made. One more pour makes
  // 18 and leaves 2, which must reach both the record and the restored state.
  EXPECT_EQ(rig.moves->MovesCount(), 17);

  rig.Pour();
  EXPECT_EQ(rig.level->sortContent->Parameters.Moves.MovesLeft, 2);
  EXPECT_EQ(rig.level->restored->Parameters.Moves.MovesLeft, 2);

  rig.signals->Fire<LevelRestarting>();
  // A restart forgets the 18 moves and writes the full 20 back to the restored state too, so a
  // later return does not bring the old count back.
  EXPECT_EQ(rig.moves->MovesLeft(), 20);
  EXPECT_EQ(rig.level->restored->Parameters.Moves.MovesLeft, 20);
}

TEST(LimitedMovesSystemTest, LevelsWithoutAMovesLimitLeaveItIdle) {
  MissionsRig untouched;
  untouched.StartPlainSortLevel(20);
  untouched.level->sortContent->Parameters.Moves.IsEnabled = 2;  // only 1 turns the limit on
  // LevelStarting ends the count armed by the first start, and LevelStarted must then refuse to
  // arm it again.
  untouched.signals->Fire<LevelStarting>();
  untouched.signals->Fire<LevelStarted>();
  EXPECT_FALSE(untouched.moves->IsCounting());

  MissionsRig timed;
  timed.StartChallenge(GameMode::Sort, ChallengeType::LimitedTime, 60);
  // Seventy pours exceed the mission's 60, so a time limit mistaken for a moves limit would block
  // input here.
  timed.Pour(70);
  EXPECT_FALSE(timed.moves->IsCounting());
  EXPECT_EQ(timed.Fired<BlockInput>(), 0);
}

TEST(LimitedMovesSystemTest, AWatchedAdRaisesTheLimitUnderThePlacementOfThePlayAndASkippedOneGrantsNothing) {
  MissionsRig rig;
  rig.StartChallenge(GameMode::Sort, ChallengeType::LimitedMoves, 1);
  rig.Pour();
  bool granted = false;
  // The result is read right after this line, so the test relies on the rig's ad answering without
  // a delay.
  [&]() -> engine::Task<void> { granted = co_await rig.moves->WatchAdToGiveAdditionalMoves(3); }();
  EXPECT_TRUE(granted);
  EXPECT_EQ(rig.moves->MovesLeft(), 3);
  EXPECT_EQ(rig.Fired<ReviveUsed>(), 1);

  rig.advertiser->rewardedResult = Corvath::Ads::AdResult::NotAvailable;
  [&]() -> engine::Task<void> { granted = co_await rig.moves->WatchAdToGiveAdditionalMoves(3); }();
  EXPECT_FALSE(granted);
  EXPECT_EQ(rig.moves->MovesLeft(), 3);
  EXPECT_EQ(rig.Fired<ReviveUsed>(), 1);

  // The challenge has to be left first, because an active one decides the placement's suffix
  // before the sort level is considered.
  rig.signals->Fire<SwitchFromChallenges>();
  rig.StartPlainSortLevel(5);
  [&]() -> engine::Task<void> { co_await rig.moves->WatchAdToGiveAdditionalMoves(3); }();
  // The ad that was not available is listed as well: the placement is recorded for the request,
  // whatever its result.
  EXPECT_EQ(rig.advertiser->shownRewarded,
            (std::vector<std::string>{"AdditionalMovesChal", "AdditionalMovesChal", "AdditionalMovesSort"}));
}

}  // namespace
}  // namespace Game
