/*
 * Tests the undo on a real field with a recorded snapshot history, and the stock rules on plain
 * tables of cases. The fixture keeps field and history in step: each pour is followed by Record,
 * and Undo reverts the field before it replaces the two compared snapshots with a new one. A pour
 * left unrecorded would be invisible to the search.
 */
#include "game/SortGame/Rules/SortUndoRules.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace Game {
namespace {

// The level given to FindStep; a snapshot recorded under another number ends the search.
constexpr int kLevel = 7;

// A field played as the level flow plays it: a snapshot after the build and after every change.
class SortUndoRulesTest : public ::testing::Test {
 protected:
  void Record(int level = kLevel) { states_.push_back(std::make_shared<LevelContent>(field_.Snapshot(level))); }
  std::vector<std::int32_t> Colours(int bottle) const {
    return field_.Bottles()[static_cast<std::size_t>(bottle)].SnapshotColors();
  }
  // One undo as the service runs it: revert, drop both snapshots, record the reverted field.
  bool Undo() {
    const auto step = SortUndoRules::FindStep(states_, kLevel);
    if (!step) return false;
    SortUndoRules::Revert(field_, *step);
    // Compares shared pointers, so exactly these two snapshot objects go, even if another one has
    // equal contents.
    std::erase(states_, step->older);
    std::erase(states_, step->newest);
    Record();
    return true;
  }

  // Bottle 1 can pour its single 5 onto the two 5s of bottle 0, which then hold a run of three for
  // the empty bottle 3.
  SortField field_{{Glass{{3, 5, 5, -1}}, Glass{{5, -1, -1, -1}}, Glass{{3, 3, 3, -1}}, Glass{{-1, -1, -1, -1}}}};
  std::vector<std::shared_ptr<LevelContent>> states_;
};

TEST_F(SortUndoRulesTest, AFreshLevelHasNothingToUndo) {
  Record();
  EXPECT_FALSE(SortUndoRules::FindStep(states_, kLevel));
  Record();  // two equal snapshots differ in nothing either
  EXPECT_FALSE(SortUndoRules::FindStep(states_, kLevel));
}

TEST_F(SortUndoRulesTest, AnUndoPoursTheWholeRunBackAndASecondTakesBackThePourBefore) {
  Record();
  const auto initial = Colours(0);
  field_.Move(1, 0, false);  // one cube of 5 onto the two of 5
  Record();
  field_.Move(0, 3, false);  // the run of three 5s into the empty bottle
  Record();
  // The history holds the start, the first pour and the second. The newest differs from index 1 by
  // three cubes that left bottle 0 for bottle 3, so the search stops there.
  const auto step = SortUndoRules::FindStep(states_, kLevel);
  ASSERT_TRUE(step);
  EXPECT_EQ(step->takeOutPosition, 3);
  EXPECT_EQ(step->putInPosition, 0);
  EXPECT_EQ(step->cubes, 3);
  EXPECT_EQ(step->newest, states_.back());
  EXPECT_EQ(step->older, states_[1]);

  // Each undo removes two snapshots and records one, so the history shrinks from 3 to 2 and then
  // to 1. A single snapshot has nothing to be compared with, hence the final refusal.
  ASSERT_TRUE(Undo());
  EXPECT_EQ(Colours(0), (std::vector<std::int32_t>{3, 5, 5, 5}));
  EXPECT_EQ(Colours(3), (std::vector<std::int32_t>{-1, -1, -1, -1}));
  EXPECT_EQ(states_.size(), 2u);
  ASSERT_TRUE(Undo());
  EXPECT_EQ(Colours(0), initial);
  EXPECT_EQ(Colours(1), (std::vector<std::int32_t>{5, -1, -1, -1}));
  EXPECT_EQ(states_.size(), 1u);
  EXPECT_FALSE(Undo());
}

TEST_F(SortUndoRulesTest, AnUndoReachesPastSnapshotsThatRecordNoPour) {
  Record();
  field_.Move(1, 0, false);
  Record();
  Record();
  // The two newest snapshots are equal, so the search goes one further back and finds the single
  // poured cube against index 0.
  const auto step = SortUndoRules::FindStep(states_, kLevel);
  ASSERT_TRUE(step);
  EXPECT_EQ(step->older, states_[0]);
  EXPECT_EQ(step->cubes, 1);
}

TEST_F(SortUndoRulesTest, AnOlderLevelsSnapshotStopsTheSearch) {
  // The cubes do differ between the two snapshots, so only the level number can stop the search
  // here.
  Record(kLevel - 1);
  field_.Move(1, 0, false);
  Record();
  EXPECT_FALSE(SortUndoRules::FindStep(states_, kLevel));
}

TEST_F(SortUndoRulesTest, AnUndoAfterAnExtraBottleTakesBackThePourAndKeepsTheBottle) {
  Record();
  field_.Move(1, 0, false);
  Record();
  // The extra bottle's snapshot replaces the one taken before it.
  std::vector<Glass> glasses;
  // Rebuilds the field from the newest snapshot, which keeps the pour already made, and adds a
  // fifth bottle.
  for (const Glass& glass : states_.back()->Glasses) glasses.push_back(glass);
  glasses.push_back(GlassExtension::EmptyGlass(4));
  field_ = SortField(glasses);
  // Leaves the four-bottle start and, after Record, the five-bottle state. Only the four shared
  // bottles are compared, so the pour is found and the new bottle is ignored.
  states_.erase(states_.end() - 1);
  Record();
  ASSERT_TRUE(Undo());
  EXPECT_EQ(field_.BottleCount(), 5);
  EXPECT_EQ(Colours(1), (std::vector<std::int32_t>{5, -1, -1, -1}));
  EXPECT_EQ(Colours(4), (std::vector<std::int32_t>{-1, -1, -1, -1}));
}

TEST_F(SortUndoRulesTest, TakingACubeFromACompletedBottleUncompletesIt) {
  // The fourth 3 completes bottle 0, so the undo has to clear that state as well as move the cube
  // back.
  field_ = SortField({Glass{{3, 3, 3, -1}}, Glass{{3, -1, -1, -1}}});
  Record();
  EXPECT_TRUE(field_.Move(1, 0, false).targetCompleted);
  Record();
  ASSERT_TRUE(Undo());
  EXPECT_FALSE(field_.Bottles()[0].Completed());
  EXPECT_EQ(Colours(1), (std::vector<std::int32_t>{3, -1, -1, -1}));
}

TEST(SortUndoStock, RestartRules) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  constexpr int kMax = std::numeric_limits<int>::max();
  struct Case {
    UndoRestartType type;
    float value;
    int stock;
    int expected;
  };
  // Results are cut, not rounded: 0.5 x 3 = 1.5 gives 1, and 4.9 gives 4. The value 9 names no
  // listed rule and leaves the stock alone, as UsePlayerUndo does.
  const Case cases[] = {
      {UndoRestartType::UseLowestPlayerOrRestart, 2.5f, 5, 2},
      {UndoRestartType::UseLowestPlayerOrRestart, 2.5f, 1, 1},
      {UndoRestartType::UseMult, 0.5f, 3, 1},
      {UndoRestartType::UseMult, 1e10f, 3, kMax},
      {UndoRestartType::UseMult, -2.0f, 3, 0},
      {UndoRestartType::UseStrictCounter, 4.9f, 0, 4},
      {UndoRestartType::UseStrictCounter, -1.5f, 3, 0},
      {UndoRestartType::UseStrictCounter, kInf, 3, kMax},
      {UndoRestartType::UseStrictCounter, -kInf, 3, 0},
      {UndoRestartType::UseStrictCounter, std::nanf(""), 3, 0},
      {UndoRestartType::UseLowestPlayerOrRestart, std::nanf(""), 3, 0},
      {UndoRestartType::UsePlayerUndo, 2.5f, 5, 5},
      {static_cast<UndoRestartType>(9), 2.5f, 5, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SortUndoRules::StockAfterRestart(c.type, c.value, c.stock), c.expected)
        << static_cast<int>(c.type) << " " << c.value << " " << c.stock;
  }
}

TEST(SortUndoStock, AFreshLevelTakesTheDefaultAndReportsTheStockItFound) {
  struct Case {
    bool challenge;
    bool continued;
    int stock;
    int undoOnLevelStart;
  };
  // With a stock of 1 and a default of 3, only the case with neither flag set starts at 3, and
  // undoOnLevelStart stays 1 throughout.
  const Case cases[] = {{false, false, 3, 1}, {false, true, 1, 1}, {true, false, 1, 1}, {true, true, 1, 1}};
  for (const Case& c : cases) {
    const UndoLevelStart start = SortUndoRules::AtLevelStart(1, 3, c.challenge, c.continued);
    EXPECT_EQ(start.stock, c.stock) << c.challenge << c.continued;
    EXPECT_EQ(start.undoOnLevelStart, c.undoOnLevelStart) << c.challenge << c.continued;
  }
}

}  // namespace
}  // namespace Game
