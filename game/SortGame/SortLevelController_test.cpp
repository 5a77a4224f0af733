/*
 * Drives the history controller with a real field and level provider, and checks what is recorded,
 * offered and removed. The tests fill a history with Build and Record, then change the level, mode
 * or challenge to see which entries the controller still offers or drops.
 */
#include "game/SortGame/SortLevelController.h"

#include <gtest/gtest.h>

#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/testing/TestLevelParts.h"
#include "game/SortGame/Rules/SortField.h"

namespace Game {
namespace {

// The history as the level flow drives it: a build records the initial field, each move the field after it.
class SortLevelControllerTest : public ::testing::Test {
 protected:
  SortLevelControllerTest() { PlaySortLevel(7); }

  // Switches the provider to a sort level by loading a save; the history is left as it is.
  void PlaySortLevel(int number) {
    LevelSave save;
    save.Mode = GameMode::Sort;
    save.SortLevel = number;
    provider_->Deserialize(save, {});
  }
  // Snapshots are labelled level 7 whatever the provider says, so a later switch to level 8 turns
  // them into another level's.
  bool Record() { return controller_.Update(std::make_shared<LevelContent>(field_.Snapshot(7))); }
  void Build() {
    controller_.Reset();
    Record();
  }

  // Declaration order matters: controller_ is built from parts_, provider_ and model_, so they
  // must come before it.
  testing::LevelProviderParts parts_;
  std::shared_ptr<LevelProvider> provider_ = parts_.Make(
      Corvath::Saves::testing::DetachedServices(std::make_shared<Corvath::Saves::testing::CountingScheduler>()));
  std::shared_ptr<SortLevelModel> model_ = std::make_shared<SortLevelModel>();
  SortLevelController controller_{model_, provider_, parts_.challenges};
  SortField field_{{Glass{{3, 5, -1, -1}}, Glass{{5, -1, -1, -1}}, Glass{{-1, -1, -1, -1}}}};
};

TEST_F(SortLevelControllerTest, ABuildRecordsTheInitialStateAndAMoveTheNext) {
  model_->AdditionalBottles = 2;
  Build();
  EXPECT_EQ(model_->AdditionalBottles, 0);
  EXPECT_EQ(controller_.ModelStatesCount(), 1);
  EXPECT_FALSE(controller_.HavePreviousState());
  const auto initial = controller_.GetLastState();
  EXPECT_EQ(initial->Glasses[0].Colors, (std::vector<std::int32_t>{3, 5, -1, -1}));

  // The top 5 of glass 0 goes onto the 5 in glass 1, giving {5, 5, -1, -1}.
  field_.Move(0, 1, false);
  EXPECT_TRUE(Record());
  EXPECT_EQ(controller_.ModelStatesCount(), 2);
  EXPECT_TRUE(controller_.HavePreviousState());
  EXPECT_EQ(controller_.GetPreviousState(1), initial);
  EXPECT_EQ(controller_.GetPreviousState(0), nullptr);
  // The last index is 1, so two steps back is -1, which is out of range.
  EXPECT_EQ(controller_.GetPreviousState(2), nullptr);
  EXPECT_EQ(controller_.GetLastState()->Glasses[1].Colors, (std::vector<std::int32_t>{5, 5, -1, -1}));
  EXPECT_TRUE(controller_.HaveAnyStateForCurrentLevel());

  // An added bottle drops the state from before it, so undo never steps back across it.
  EXPECT_TRUE(Record());
  // Of three entries the middle one goes, leaving the initial state and the newest.
  controller_.RemovePreviousState();
  EXPECT_EQ(controller_.ModelStatesCount(), 2);
  controller_.RemoveState(initial);
  EXPECT_EQ(controller_.ModelStatesCount(), 1);
}

TEST_F(SortLevelControllerTest, SnapshotsOfAnotherLevelAreNeverOffered) {
  Build();
  Record();
  PlaySortLevel(8);
  EXPECT_FALSE(controller_.HavePreviousState());
  EXPECT_EQ(controller_.GetPreviousState(1), nullptr);
  EXPECT_FALSE(controller_.HaveAnyStateForCurrentLevel());
  // GetLastState does not look at the level number, unlike the other lookups.
  EXPECT_NE(controller_.GetLastState(), nullptr);
}

TEST_F(SortLevelControllerTest, NothingIsRecordedInAChallengeOrOutsideTheSortMode) {
  Build();
  parts_.challenges->Start(ChallengeLevelInfo{2, 7, false});
  EXPECT_FALSE(Record());
  EXPECT_EQ(controller_.ModelStatesCount(), 1);
  EXPECT_FALSE(controller_.HaveAnyStateForCurrentLevel());
  controller_.RemoveState(controller_.GetLastState());
  EXPECT_EQ(controller_.ModelStatesCount(), 1);

  // With the challenge off, only the mode can refuse the snapshot.
  parts_.challenges->active = false;
  LevelSave shapes;
  shapes.Mode = GameMode::Mordane;
  provider_->Deserialize(shapes, {});
  EXPECT_FALSE(Record());
}

}  // namespace
}  // namespace Game
