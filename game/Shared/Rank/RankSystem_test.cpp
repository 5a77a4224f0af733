/*
 * Drives the rank system through a real signal bus and checks the saved record, the announced
 * rank-ups and the number of save requests. Most cases put a record in place with StartAt, fire a
 * ScoreUpdated and read the record back through Save(). The fixture listens to RankUpdated itself,
 * so it also captures what a subscriber sees in the middle of a rank-up. A parameterized suite
 * covers the switches, and the last test calls UpRankProgress directly, past the switch check and
 * the save.
 */
#include "game/Shared/Rank/RankSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <tuple>
#include <vector>

#include "framework/saves/testing/DetachedSaveServices.h"

namespace Game {
namespace {

using Corvath::Saves::testing::CountingScheduler;
using Corvath::Saves::testing::DetachedServices;

class RankSystemTest : public ::testing::Test {
 protected:
  RankSystemTest() {
    signals_->DeclareSignal<ScoreUpdated>();
    signals_->DeclareSignal<RankUpdated>().OptionalSubscriber();
    configs_->RankSystemConfig.IsEnabled = true;
    configs_->ScoreSystemConfig.IsEnabled = true;
    // Rank 2 has a smaller goal than rank 1, so the rest carried from one rank-up can already pass
    // it. Ranks from 3 on are unlisted and fall back to the step.
    configs_->RankSystemConfig.RankGoals.Entries = {{1, 100}, {2, 15}};
    configs_->RankSystemConfig.RankIncrementStep = 50;
    rank_.Initialize();
    status_.Initialize();
    updated_ = signals_->Subscribe<RankUpdated>([this](const RankUpdated& update) {
      updates_.emplace_back(update.Rank, update.RankProgressBeforeUpdate, update.RankProgressGoalBeforeUpdate,
                            update.Score);
      // Read while the signal is being fired: the rest is added only after UpRankLevel returns, so
      // a later read would miss the zero.
      progressSeenBySubscribers_.push_back(saver_->CurrentSave().CurrentRankProgress);
    });
  }

  // Replaces the whole record, so PreviousRankProgress returns to 0 and the debug switches to off.
  // Deserialize asks for no save, which keeps the request count at what the score events cause.
  void StartAt(int rank, int progress, int goal) {
    RankSave save;
    save.CurrentRankLevel = rank;
    save.CurrentRankProgress = progress;
    save.CurrentRankProgressGoal = goal;
    saver_->Deserialize(save, {});
  }
  const RankSave& Save() { return saver_->CurrentSave(); }

  std::shared_ptr<engine::SignalBus> signals_ = std::make_shared<engine::SignalBus>();
  std::shared_ptr<MordaneConfigs> configs_ = std::make_shared<MordaneConfigs>();
  std::shared_ptr<CountingScheduler> scheduler_ = std::make_shared<CountingScheduler>();
  std::shared_ptr<RankSaver> saver_ = std::make_shared<RankSaver>(DetachedServices(scheduler_), configs_);
  // Members are built in the order of their declaration: the bus, the configs and the saver must
  // stay above the systems that take them.
  RankSystem rank_{configs_, saver_, signals_};
  RankUpdateStatus status_{signals_};
  // Rank, progress and goal before the update, score.
  std::vector<std::tuple<int, int, int, int>> updates_;
  std::vector<int> progressSeenBySubscribers_;
  engine::Subscription updated_;
};

TEST_F(RankSystemTest, ANewRecordStartsAtRankOneWithItsGoalAndNoDebugFlags) {
  saver_->PrepareInitial();
  EXPECT_EQ(Save().CurrentRankLevel, 1);
  EXPECT_EQ(Save().CurrentRankProgress, 0);
  EXPECT_EQ(Save().PreviousRankProgress, 0);
  EXPECT_EQ(Save().CurrentRankProgressGoal, 100);
  EXPECT_FALSE(Save().UseDebugRankSystemSettings || Save().IsRankSystemEnabledDebug ||
               Save().UseDebugScoreSystemSettings || Save().IsScoreSystemEnabledDebug);
}

// Ranks, progress and goals stop at the largest number instead of wrapping around.
TEST_F(RankSystemTest, CountersNearTheLargestNumberSaturate) {
  constexpr int kMax = std::numeric_limits<std::int32_t>::max();
  configs_->RankSystemConfig.RankIncrementStep = kMax;
  StartAt(1, kMax, 0);  // far past a goal of 0: the carried rest is the most there is
  signals_->Fire(ScoreUpdated{.Score = kMax});
  EXPECT_EQ(Save().CurrentRankLevel, 2);
  EXPECT_EQ(Save().CurrentRankProgress, kMax);
  // The rest is kMax - kMax + (kMax - 1) = kMax - 1. This rank has no listed goal, so the new one
  // is kMax plus a step of kMax, held at kMax.
  StartAt(kMax, kMax - 1, kMax);
  signals_->Fire(ScoreUpdated{.Score = kMax});  // reaches the goal: the rank and the goal stay at the top
  EXPECT_EQ(Save().CurrentRankLevel, kMax);
  EXPECT_EQ(Save().CurrentRankProgressGoal, kMax);
  EXPECT_EQ(Save().CurrentRankProgress, kMax - 1);
}

// 70 + 30 meets the goal of 100 exactly: a rest of 0 already ranks up, since only a negative rest
// stays in the rank.
TEST_F(RankSystemTest, ReachingTheGoalRanksUpAndAnnouncesItWithTheProgressAtZero) {
  StartAt(1, 70, 100);
  signals_->Fire(ScoreUpdated{.Score = 30});
  EXPECT_EQ(Save().CurrentRankLevel, 2);
  EXPECT_EQ(Save().CurrentRankProgress, 0);
  EXPECT_EQ(Save().CurrentRankProgressGoal, 15);
  EXPECT_EQ(Save().PreviousRankProgress, 70);
  EXPECT_THAT(updates_, ::testing::ElementsAre(std::tuple(2, 70, 100, 30)));
  EXPECT_THAT(progressSeenBySubscribers_, ::testing::ElementsAre(0));
  ASSERT_TRUE(status_.RankUpdatedInfo());
  EXPECT_EQ(status_.RankUpdatedInfo()->Rank, 2);
  EXPECT_EQ(scheduler_->requests, 1);
}

// 70 + 50 passes 100 by 20, which is more than rank 2's goal of 15, yet one event gives one
// rank-up. The event of 0 points then finds 20 - 15 = 5 left over and moves on to rank 3.
TEST_F(RankSystemTest, ACarriedRestPastTheNewGoalRanksUpAgainAtTheNextEventEvenOfZeroPoints) {
  StartAt(1, 70, 100);
  signals_->Fire(ScoreUpdated{.Score = 50});
  EXPECT_EQ(Save().CurrentRankLevel, 2);
  EXPECT_EQ(Save().CurrentRankProgress, 20);
  EXPECT_EQ(Save().CurrentRankProgressGoal, 15);
  EXPECT_THAT(progressSeenBySubscribers_, ::testing::ElementsAre(0));

  signals_->Fire(ScoreUpdated{.Score = 0});
  EXPECT_EQ(Save().CurrentRankLevel, 3);
  EXPECT_EQ(Save().CurrentRankProgress, 5);
  // Rank 3 has no goal: the previous one plus the step.
  EXPECT_EQ(Save().CurrentRankProgressGoal, 65);
  EXPECT_THAT(updates_, ::testing::ElementsAre(std::tuple(2, 70, 100, 50), std::tuple(3, 20, 15, 0)));
}

// Rank 5 is listed with 0 and rank 8 is not listed at all; both lead to 100 + 50 = 150.
TEST_F(RankSystemTest, AnUnlistedOrZeroGoalTakesThePreviousGoalPlusTheStep) {
  configs_->RankSystemConfig.RankGoals.Entries[5] = 0;
  StartAt(4, 90, 100);
  signals_->Fire(ScoreUpdated{.Score = 10});
  EXPECT_EQ(Save().CurrentRankProgressGoal, 150);
  StartAt(7, 0, 100);
  signals_->Fire(ScoreUpdated{.Score = 100});
  EXPECT_EQ(Save().CurrentRankProgressGoal, 150);
}

// Even an event of 0 points copies the current progress into PreviousRankProgress. The second
// event gives 70 + 20 = 90, which is 10 short of the goal.
TEST_F(RankSystemTest, PointsBelowTheGoalOnlyAddUp) {
  StartAt(1, 70, 100);
  signals_->Fire(ScoreUpdated{.Score = 0});
  EXPECT_EQ(Save().PreviousRankProgress, 70);
  EXPECT_EQ(Save().CurrentRankProgress, 70);
  signals_->Fire(ScoreUpdated{.Score = 20});
  EXPECT_EQ(Save().PreviousRankProgress, 70);
  EXPECT_EQ(Save().CurrentRankProgress, 90);
  EXPECT_EQ(Save().CurrentRankLevel, 1);
  EXPECT_TRUE(updates_.empty());
}

// One combination of configured and debug switches; active is the expected outcome. A debug value
// counts only when its use flag is set.
struct SwitchCase {
  bool rankConfigured;
  bool scoreConfigured;
  bool useDebugRank;
  bool debugRank;
  bool useDebugScore;
  bool debugScore;
  bool active;
};

class RankSwitchesTest : public RankSystemTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(RankSwitchesTest, ScoreEventsCountOnlyWhileBothSwitchesAreOn) {
  const SwitchCase& c = GetParam();
  configs_->RankSystemConfig.IsEnabled = c.rankConfigured;
  configs_->ScoreSystemConfig.IsEnabled = c.scoreConfigured;
  StartAt(1, 70, 100);
  // The flags are set after StartAt, which would otherwise overwrite them. CurrentSave returns a
  // reference, so they change the live record that IsActive reads on each call.
  RankSave& save = saver_->CurrentSave();
  save.UseDebugRankSystemSettings = c.useDebugRank;
  save.IsRankSystemEnabledDebug = c.debugRank;
  save.UseDebugScoreSystemSettings = c.useDebugScore;
  save.IsScoreSystemEnabledDebug = c.debugScore;
  EXPECT_EQ(rank_.IsActive(), c.active);
  EXPECT_EQ(RankSwitches::IsScoreSystemActive(save, *configs_), c.useDebugScore ? c.debugScore : c.scoreConfigured);

  // 70 + 40 passes the goal of 100, so an active system shows rank 2 and one save request, while
  // an inactive one leaves both untouched.
  signals_->Fire(ScoreUpdated{.Score = 40});
  EXPECT_EQ(Save().CurrentRankLevel, c.active ? 2 : 1);
  EXPECT_EQ(scheduler_->requests, c.active ? 1 : 0);
}

// Rows with a use flag set show the debug value winning in both directions, on over a configured
// off and off over a configured on. The rank system also needs the score switch, so a configured
// rank alone stays inactive.
INSTANTIATE_TEST_SUITE_P(Switches, RankSwitchesTest,
                         ::testing::Values(SwitchCase{true, true, false, false, false, false, true},
                                           SwitchCase{true, false, false, false, false, false, false},
                                           SwitchCase{false, true, false, false, false, false, false},
                                           // The debug score switch off overrides a configured on.
                                           SwitchCase{true, true, false, false, true, false, false},
                                           SwitchCase{true, false, false, false, true, true, true},
                                           SwitchCase{false, true, true, true, false, false, true},
                                           SwitchCase{true, true, true, false, false, false, false}));

// The switch check and the save request sit in the score event handler, which a direct call does
// not pass through. The rank-up is still announced.
TEST_F(RankSystemTest, TheDebugCallRanksUpWhileInactiveAndSavesNothing) {
  configs_->RankSystemConfig.IsEnabled = false;
  StartAt(1, 70, 100);
  rank_.UpRankProgress(30);
  EXPECT_EQ(Save().CurrentRankLevel, 2);
  EXPECT_EQ(updates_.size(), 1u);
  EXPECT_EQ(scheduler_->requests, 0);
}

}  // namespace
}  // namespace Game
