/*
 * Drives the undo through a rig with a field, a history, preferences and a rewarded ad that the
 * tests control. The fixture initialises the system and fires `PrepareHomeWindow`, without which
 * the stock would read 0 and could not be set. Tests then start a level, pour or fire signals, and
 * compare the stock, the history and the bottles. Some fire the level signals by hand, because the
 * order of build and start decides whether a level counts as continued.
 */
#include "game/SortGame/Boosters/UndoSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/SortGame/Boosters/testing/BoosterRig.h"

namespace Game {
namespace {

using Corvath::Ads::AdResult;
using ::testing::ElementsAre;

class UndoSystemTest : public ::testing::Test {
 protected:
  UndoSystemTest() {
    // A fresh level starts with 3 undoes and a watched ad pays 2; `UsePlayerUndo` makes the last
    // value irrelevant.
    rig_.configs->UndoConfig = {3, 2, UndoRestartType::UsePlayerUndo, 0.0f};
    undo_.Initialize();
    rig_.signals->Fire<Flow::PrepareHomeWindow>();
    changes_ = undo_.OnUndoCountChanged([this](const UndoCountChanged& changed) { seen_.push_back(changed.count); });
  }

  // Two mixed bottles and an empty one: pours 0 -> 2 and 1 -> 2 are both legal.
  void StartLevel() {
    // Here the start comes before the build, so the history itself answers whether the level is
    // continued. `LevelStarted` then clears what the build noted.
    rig_.signals->Fire<LevelStarting>();
    rig_.Build({Glass{{1, 2, -1, -1}}, Glass{{3, 2, -1, -1}}, Glass{{-1, -1, -1, -1}}});
    rig_.signals->Fire<LevelStarted>();
  }

  testing::BoosterRig rig_;
  UndoSystem undo_{
      {rig_.configs, rig_.field, rig_.model, rig_.controller, rig_.levels, rig_.challenges, rig_.signals, rig_.ads}};
  std::vector<int> seen_;
  engine::Subscription changes_;
};

TEST_F(UndoSystemTest, AnUndoTakesBackTheLastPourAndSpendsOne) {
  const auto used = rig_.Count<SortUndoUsed>();
  StartLevel();
  EXPECT_FALSE(undo_.HavePreviousState());
  rig_.Pour(0, 2);
  rig_.Pour(1, 2);
  EXPECT_TRUE(undo_.HavePreviousState());

  undo_.Undo();
  EXPECT_EQ(undo_.UndoCount(), 2);
  EXPECT_EQ(undo_.UsedUndoCount(), 1);
  EXPECT_EQ(*used, 1);
  EXPECT_THAT(rig_.Colors(1), ElementsAre(3, 2, -1, -1));
  // Bottle 2 keeps the 2 that came from bottle 0, as only the second pour was taken back.
  EXPECT_THAT(rig_.Colors(2), ElementsAre(2, -1, -1, -1));
  // The history ends with the reverted field, so a second undo takes back the pour before.
  undo_.Undo();
  EXPECT_THAT(rig_.Colors(0), ElementsAre(1, 2, -1, -1));
  EXPECT_EQ(undo_.UndoCount(), 1);
  EXPECT_FALSE(undo_.HavePreviousState());
  EXPECT_EQ(rig_.model->LevelStates.size(), 1u);
  // The level start adds no entry, because the stock of 3 already equals the default.
  EXPECT_THAT(seen_, ElementsAre(2, 1));
}

// While cubes fly the field is ahead of the history: an undo then would pour from a stale pair.
TEST_F(UndoSystemTest, NoUndoWhileCubesFlyOrWithoutAPour) {
  StartLevel();
  undo_.Undo();
  EXPECT_EQ(undo_.UndoCount(), 3);
  rig_.Pour(0, 2);
  rig_.field->cubesMoving = true;
  undo_.Undo();
  EXPECT_EQ(undo_.UndoCount(), 3);
  EXPECT_EQ(rig_.field->reverts, 0);
  // The start and the one pour are both still recorded: the refused undo changed neither history,
  // field nor stock.
  EXPECT_EQ(rig_.model->LevelStates.size(), 2u);
  rig_.field->cubesMoving = false;
  undo_.Undo();
  EXPECT_EQ(undo_.UndoCount(), 2);
}

TEST_F(UndoSystemTest, AfterAnExtraBottleTheUndoLeavesTheBottle) {
  StartLevel();
  rig_.Pour(0, 2);
  rig_.field->AddEmptyBottle(4);
  rig_.signals->Fire<SortLevelViewUpdated>();
  // The added bottle is a change of the field that is not a pour. With the previous state removed,
  // the undo still finds the pour 0 -> 2, and the field keeps 3 + 1 = 4 bottles.
  rig_.controller->RemovePreviousState();
  undo_.Undo();
  EXPECT_EQ(rig_.field->Field().BottleCount(), 4);
  EXPECT_THAT(rig_.Colors(0), ElementsAre(1, 2, -1, -1));
}

TEST_F(UndoSystemTest, TheStockAtLevelStartAndRestart) {
  struct Case {
    UndoRestartType type;
    float value;
    int stock;
    int expected;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // Fractions are cut: the lower of 5 and 2.5 gives 2, and 3 x 0.5 = 1.5 gives 1. The strict
  // counter ignores the old stock and is held within the int range, with NaN giving 0.
  // `UsePlayerUndo` ignores the 9 and keeps 4.
  for (const Case& c :
       {Case{UndoRestartType::UseLowestPlayerOrRestart, 2.5f, 5, 2},
        Case{UndoRestartType::UseLowestPlayerOrRestart, 2.5f, 1, 1}, Case{UndoRestartType::UseMult, 0.5f, 3, 1},
        Case{UndoRestartType::UseStrictCounter, inf, 3, std::numeric_limits<int>::max()},
        Case{UndoRestartType::UseStrictCounter, -4.0f, 3, 0},
        Case{UndoRestartType::UseStrictCounter, std::nanf(""), 3, 0},
        Case{UndoRestartType::UsePlayerUndo, 9.0f, 4, 4}}) {
    rig_.configs->UndoConfig.undoRestartType = c.type;
    rig_.configs->UndoConfig.restartUndoValue = c.value;
    undo_.SetUndoCount(c.stock);
    // A used count above zero is needed to show that the restart clears it.
    undo_.SetUsedUndoCount(2);
    rig_.signals->Fire<LevelRestarting>();
    EXPECT_EQ(undo_.UndoCount(), c.expected) << c.value;
    EXPECT_EQ(undo_.UsedUndoCount(), 0);
    EXPECT_EQ(undo_.UndoOnLevelStart(), c.expected);
  }
}

TEST_F(UndoSystemTest, AFreshLevelStartsFromTheDefaultAContinuedOneOrAChallengeKeepsTheStock) {
  undo_.SetUndoCount(7);
  StartLevel();
  // The level-start value is the stock before the default replaced it.
  EXPECT_EQ(undo_.UndoOnLevelStart(), 7);
  EXPECT_EQ(undo_.UndoCount(), 3);

  undo_.SetUndoCount(1);
  rig_.signals->Fire<LevelStarting>();  // the history still holds this level
  EXPECT_EQ(undo_.UndoCount(), 1);

  // The sort build runs inside the start sequence, before the undo hears the start: the history before
  // the build tells a fresh level (the next one) from a continued one (the same one built again).
  rig_.levels->levelNumber = 4;
  rig_.Build({Glass{{1, 2, -1, -1}}, Glass{{-1, -1, -1, -1}}});
  // By now the history holds level 4, so asking it here would keep the stock at 1; the answer
  // noted before the build makes the level fresh and gives 3.
  rig_.signals->Fire<LevelStarting>();
  EXPECT_EQ(undo_.UndoCount(), 3);
  rig_.signals->Fire<LevelStarted>();
  undo_.SetUndoCount(1);
  rig_.Build({Glass{{1, 2, -1, -1}}, Glass{{-1, -1, -1, -1}}});
  rig_.signals->Fire<LevelStarting>();
  EXPECT_EQ(undo_.UndoCount(), 1);

  rig_.challenges->Start({1, 5, false});
  rig_.levels->levelNumber = 4;
  rig_.signals->Fire<LevelStarting>();
  EXPECT_EQ(undo_.UndoCount(), 1);

  // Outside the sort mode the start returns early and leaves the stock alone, with no challenge
  // active to explain it.
  rig_.levels->mode = GameMode::Mordane;
  rig_.challenges->active = false;
  rig_.signals->Fire<LevelStarting>();
  EXPECT_EQ(undo_.UndoCount(), 1);
}

// Challenges record no history: the undo never reverts there, and with no stock the ad is still offered.
TEST_F(UndoSystemTest, RewardedAdsAndGifts) {
  StartLevel();
  undo_.SetUndoCount(0);
  const auto blocked = rig_.Count<BlockInput>();
  const auto resumed = rig_.Count<ResumeInput>();
  struct Case {
    bool ready;
    AdResult result;
    int expected;
  };
  // The stock carries over from case to case: no ad ready and an ad not watched leave it at 0,
  // then the watched one adds 2.
  for (const Case& c :
       {Case{false, AdResult::Watched, 0}, Case{true, AdResult::NULL_, 0}, Case{true, AdResult::Watched, 2}}) {
    rig_.ads->rewardedReady = c.ready;
    rig_.ads->rewardedResult = c.result;
    undo_.WatchAdToGetUndoes();
    EXPECT_EQ(undo_.UndoCount(), c.expected);
  }
  // The case that was not ready showed nothing and did not block input, hence two of each for
  // three calls.
  EXPECT_THAT(rig_.ads->shownRewarded, ElementsAre("SortUndo", "SortUndo"));
  EXPECT_EQ(*blocked, 2);
  EXPECT_EQ(*resumed, 2);

  // This one is never initialised, so it does not hear the gifts below; without an advertiser it
  // returns before blocking input.
  UndoSystem unbound{
      {rig_.configs, rig_.field, rig_.model, rig_.controller, rig_.levels, rig_.challenges, rig_.signals, nullptr}};
  unbound.WatchAdToGetUndoes();
  EXPECT_EQ(*blocked, 2);

  rig_.signals->Fire(ClaimGift{GiftType::SortUndo, 3, false});
  rig_.signals->Fire(ClaimGift{GiftType::SortAdditionalBottle, 5, false});
  // The 2 from the ad plus the gift of 3; the bottle gift does not count.
  EXPECT_EQ(undo_.UndoCount(), 5);
}

TEST_F(UndoSystemTest, TheStockLivesInThePreferences) {
  undo_.SetUndoCount(6);
  EXPECT_EQ(rig_.store.GetString("local:StoredUndoCount"), "6");
  // A second system over the same preferences stands for a new session: it reads the stored 6, not
  // the default 3.
  UndoSystem again{
      {rig_.configs, rig_.field, rig_.model, rig_.controller, rig_.levels, rig_.challenges, rig_.signals, rig_.ads}};
  again.Initialize();
  EXPECT_EQ(again.UndoCount(), 0);  // nothing is read before the home window is prepared
  rig_.signals->Fire<Flow::PrepareHomeWindow>();
  EXPECT_EQ(again.UndoCount(), 6);
}

}  // namespace
}  // namespace Game
