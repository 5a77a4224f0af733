/*
 * Tests pours, completion, undo and snapshots on small fields of bottles. Glasses are written
 * bottom up with -1 for free slots, and results are read back as the cubes left in each bottle.
 * Transfer and completion are tested apart, because a bottle can be full of one colour and still
 * not count as completed.
 */
#include "game/SortGame/Rules/SortField.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

std::vector<std::int32_t> Cubes(const SortField& field, int bottle) {
  return field.Bottles()[static_cast<std::size_t>(bottle)].Cubes();
}

TEST(BottleStackTest, MinusOneSlotsAreSkippedWhereverTheyStand) {
  BottleStack bottle;
  // The gaps close up: 2 and 3 become the two lowest cubes, while all four entries still count as
  // slots, which leaves two free.
  bottle.Initialize(Glass{{-1, 2, -1, 3}}, 4);
  EXPECT_EQ(bottle.MaxStackSize(), 4);
  EXPECT_THAT(bottle.Cubes(), ElementsAre(2, 3));
  EXPECT_EQ(bottle.TopColour(), 3);
  EXPECT_EQ(bottle.CountFreeSpots(), 2);
}

struct PourCase {
  const char* name;
  std::vector<Glass> glasses;
  bool anyColour;
  bool allowed;
  std::vector<std::int32_t> sourceAfter;
  std::vector<std::int32_t> targetAfter;
};

TEST(SortFieldTest, PoursTheTopRunAsFarAsItFits) {
  const std::vector<PourCase> cases = {
      {"run of three onto one free slot", {Glass{{0, 1, 1, 1}}, Glass{{2, 0, 1, -1}}}, false, true, {0, 1, 1},
       {2, 0, 1, 1}},
      {"run of two into an empty bottle", {Glass{{0, 0, 1, 1}}, Glass{{-1, -1, -1, -1}}}, false, true, {0, 0},
       {1, 1}},
      {"onto another colour", {Glass{{2, -1, -1, -1}}, Glass{{5, -1, -1, -1}}}, false, false, {2}, {5}},
      {"onto another colour under the any-colour rule", {Glass{{2, -1, -1, -1}}, Glass{{5, -1, -1, -1}}}, true, true,
       {}, {5, 2}},
      {"into a full bottle", {Glass{{1, -1, -1, -1}}, Glass{{1, 1, 1, 1}}}, true, false, {1}, {1, 1, 1, 1}},
      {"from an empty bottle", {Glass{{-1, -1, -1, -1}}, Glass{{1, -1, -1, -1}}}, true, false, {}, {1}},
  };
  for (const PourCase& c : cases) {
    SCOPED_TRACE(c.name);
    SortField field(c.glasses);
    EXPECT_EQ(field.CanPour(0, 1, c.anyColour), c.allowed);
    EXPECT_FALSE(field.CanPour(0, 0, c.anyColour));
    // Move throws against the rule, so refused cases stop at CanPour and must still show their
    // starting cubes.
    if (c.allowed) field.Move(0, 1, c.anyColour);
    EXPECT_THAT(Cubes(field, 0), ElementsAreArray(c.sourceAfter));
    EXPECT_THAT(Cubes(field, 1), ElementsAreArray(c.targetAfter));
  }
}

TEST(SortFieldTest, AMoveCompletesAFilledTargetAndUnCompletesItsSource) {
  // The first bottle is complete when built; moving from it un-completes it first.
  SortField field({Glass{{3, 3, 3}}, Glass{{-1, -1, -1}}, Glass{{0, 0, 0, -1}}, Glass{{0, -1, -1, -1}}});
  EXPECT_TRUE(field.Bottles()[0].Completed());
  // The whole run of three fills the three-slot target, so completion passes from bottle 0 to
  // bottle 1.
  EXPECT_EQ(field.Move(0, 1, false).cubes, 3);
  EXPECT_FALSE(field.Bottles()[0].Completed());
  EXPECT_TRUE(field.Bottles()[1].Completed());
  // Bottles 2 and 3 still hold three cubes and one cube of colour 0 in four slots each, so the
  // level is not won.
  EXPECT_FALSE(field.AllBottlesCompleted());

  const SortMoveResult last = field.Move(3, 2, false);
  EXPECT_EQ(last.cubes, 1);
  EXPECT_TRUE(last.targetCompleted);
  EXPECT_TRUE(field.AllBottlesCompleted());  // complete or empty
}

TEST(SortFieldTest, APourAsItStartsLeavesTheCompletionChecksToTheLanding) {
  SortField field({Glass{{3, 3, 3}}, Glass{{-1, -1, -1}}, Glass{{5, -1, -1}}});
  EXPECT_EQ(field.Pour(0, 2, false), 0);  // against the pour rule: nothing moves, nothing is un-completed
  EXPECT_TRUE(field.Bottles()[0].Completed());
  EXPECT_THAT(Cubes(field, 2), ElementsAre(5));

  EXPECT_EQ(field.Pour(0, 1, false), 3);
  EXPECT_FALSE(field.Bottles()[0].Completed());
  EXPECT_THAT(Cubes(field, 1), ElementsAre(3, 3, 3));
  EXPECT_FALSE(field.Bottles()[1].Completed());  // until its last cube lands
  // The check is called by hand here, as Pour leaves it to the caller; Move would have made it
  // already.
  EXPECT_TRUE(field.Bottles()[1].CheckCompleting());
}

TEST(SortFieldTest, AWidenedBottleCompletesOnlyAtItsLevelCapacity) {
  SortField field({Glass{{4, 4}}, Glass{{4, -1, -1, -1}}});
  BottleStack& widened = field.Bottles()[0];
  widened.Initialize(Glass{{4, 4}}, 4);  // an extra bottle of two slots, level capacity 4
  // Two cubes fill both slots, but the level capacity is 4, so the bottle is precompleted and not
  // completed.
  EXPECT_FALSE(widened.CheckCompleting());
  EXPECT_TRUE(widened.IsCompleted());
  EXPECT_FALSE(field.AllBottlesPrecompleted());  // the second bottle holds one cube of four
  widened.UpdateMaxStackSize(1);
  // This fills the third slot and empties the other bottle, so the widened bottle alone decides
  // the two win tests below.
  field.Move(1, 0, false);
  EXPECT_FALSE(widened.Completed());  // three of three slots, still below 4
  EXPECT_TRUE(widened.IsCompleted());
  EXPECT_TRUE(field.AllBottlesPrecompleted());
  EXPECT_FALSE(field.AllBottlesCompleted());
  widened.UpdateMaxStackSize(1);
  // The fourth cube is put in directly because the other bottle has none left to pour.
  widened.PutCube(4);
  EXPECT_TRUE(widened.CheckCompleting());
  EXPECT_TRUE(field.AllBottlesCompleted());
}

TEST(SortFieldTest, AnUndoMovesTheExactCountBack) {
  SortField field({Glass{{1, 1, -1, -1}}, Glass{{2, 1, -1, -1}}});
  EXPECT_EQ(field.Move(0, 1, false).cubes, 2);
  // Bottle 1 now holds 2, 1, 1, 1 with a top run of three, so the undo has to name the two cubes
  // that came; an ordinary pour back would take three.
  field.MoveCubes(1, 0, 2);
  EXPECT_THAT(Cubes(field, 0), ElementsAre(1, 1));
  EXPECT_THAT(Cubes(field, 1), ElementsAre(2, 1));
  EXPECT_THROW(field.MoveCubes(1, 0, 2), std::logic_error);  // more than its top run
}

TEST(SortFieldTest, TheSnapshotWritesCubesBottomUpThenEmptySlots) {
  SortField field({Glass{{3, 5, -1, -1}}, Glass{{-1, -1, -1}}, Glass{{1, 1, 2, -1}}});
  // Flags are given for bottle 0 only; bottle 2 must get three false ones, one for each cube and
  // none for its free slot.
  const LevelContent snapshot = field.Snapshot(7, {{true, false}});
  EXPECT_EQ(snapshot.Level, 7);
  EXPECT_TRUE(snapshot.LevelId.empty());
  ASSERT_EQ(snapshot.Glasses.size(), 3u);
  EXPECT_THAT(snapshot.Glasses[0].Colors, ElementsAre(3, 5, -1, -1));
  EXPECT_THAT(snapshot.Glasses[0].Hidden, ElementsAre(true, false));
  EXPECT_THAT(snapshot.Glasses[1].Colors, ElementsAre(-1, -1, -1));
  EXPECT_TRUE(snapshot.Glasses[1].Hidden.empty());
  EXPECT_EQ(snapshot.Glasses[2].Position, 2);
  EXPECT_THAT(snapshot.Glasses[2].Hidden, ElementsAre(false, false, false));
}

}  // namespace
}  // namespace Game
