/*
 * Checks when a sort level may be restarted and what a restart leaves behind. The fixture builds
 * one small level, makes a field from it and records that field as the first state. The tests then
 * change the field, record it again and ask the rule, which is given the controller's last
 * recorded state, not the field itself. A change to the field therefore counts only after
 * Record().
 */
#include "game/SortGame/SortRestartRule.h"

#include <gtest/gtest.h>

#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/testing/TestLevelParts.h"
#include "game/SortGame/Rules/AdditionalBottleParts.h"
#include "game/SortGame/Rules/SortLevelPreparation.h"

namespace Game {
namespace {

constexpr int kLevel = 7;

// A plain sort level built, recorded and played as the level flow does it.
class SortRestartRuleTest : public ::testing::Test {
 protected:
  SortRestartRuleTest() {
    LevelSave save;
    save.Mode = GameMode::Sort;
    save.SortLevel = kLevel;
    provider_->Deserialize(save, {});
    level_.Glasses = {Glass{{3, 5, -1, -1}}, Glass{{5, 3, -1, -1}}};
    level_.EmptyBottles = 1;
    // This must run before the field is made: two authored glasses and one empty bottle give the
    // three bottles, 0 to 2, that the tests pour between.
    SortLevelPreparation::CompleteEmptyBottles(level_);
    field_ = SortField(level_.Glasses);
    Record();
  }

  void Record() { controller_.Update(std::make_shared<LevelContent>(field_.Snapshot(kLevel))); }
  bool CanRestart(bool challenge = false) const {
    return SortRestartRule::CanRestart(controller_.GetLastState().get(), level_, challenge);
  }

  testing::LevelProviderParts parts_;
  std::shared_ptr<LevelProvider> provider_ = parts_.Make(
      Corvath::Saves::testing::DetachedServices(std::make_shared<Corvath::Saves::testing::CountingScheduler>()));
  std::shared_ptr<SortLevelModel> model_ = std::make_shared<SortLevelModel>();
  SortLevelController controller_{model_, provider_, parts_.challenges};
  LevelContent level_;
  SortField field_{{}};
};

TEST_F(SortRestartRuleTest, OffUntilTheFieldDiffersFromItsStart) {
  EXPECT_FALSE(CanRestart());
  EXPECT_TRUE(CanRestart(true));
  EXPECT_TRUE(SortRestartRule::CanRestart(nullptr, level_, false));
  field_.Move(0, 2, false);
  Record();
  EXPECT_TRUE(CanRestart());
  // Pouring back (as an undo does) restores the start: nothing to restart although the history grew.
  field_.MoveCubes(2, 0, 1);
  Record();
  EXPECT_FALSE(CanRestart());
}

TEST_F(SortRestartRuleTest, AnAuthoredGapBetweenCubesIsNoDifference) {
  level_.Glasses[0].Colors = {3, -1, 5, -1};
  field_ = SortField(level_.Glasses);
  // The constructor has already recorded the field without the gap, so the history starts over
  // before the new field is recorded.
  controller_.Reset();
  Record();
  EXPECT_FALSE(CanRestart());
}

TEST_F(SortRestartRuleTest, ARestartAfterTwoExtraBottlesRebuildsTheLevelsOwnBottles) {
  AdditionalBottleParts::Apply(field_, AdditionalBottleParts::Plan(0, 4, 8));
  AdditionalBottleParts::Apply(field_, AdditionalBottleParts::Plan(4, 4, 8));
  model_->AdditionalBottles = 8;
  Record();
  EXPECT_TRUE(CanRestart());

  auto rebuilt = SortRestartRule::Restart(controller_, level_, false);
  ASSERT_TRUE(rebuilt);
  EXPECT_EQ(controller_.ModelStatesCount(), 0);
  EXPECT_EQ(model_->AdditionalBottles, 0);
  ASSERT_EQ(rebuilt->BottleCount(), 3);
  EXPECT_EQ(rebuilt->Bottles()[1].Cubes(), (std::vector<std::int32_t>{5, 3}));
  field_ = std::move(*rebuilt);
  Record();
  EXPECT_FALSE(CanRestart());
  // The refused restart must leave the history alone: the one state recorded after the rebuild is
  // still there.
  EXPECT_FALSE(SortRestartRule::Restart(controller_, level_, false));
  EXPECT_EQ(controller_.ModelStatesCount(), 1);
}

}  // namespace
}  // namespace Game
