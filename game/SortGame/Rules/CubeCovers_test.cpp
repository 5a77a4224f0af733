/*
 * Plays pours on a small field and checks the covered flags beside it. The fixture covers the
 * field as a hidden level, and its Pour helper moves the cubes first and then reports the result
 * to the covers. The cases go through laying covers, pouring and undoing, completing a bottle and
 * adding one.
 */
#include "game/SortGame/Rules/CubeCovers.h"

#include <gtest/gtest.h>

#include "game/SortGame/Rules/SortUndoRules.h"

namespace Game {
namespace {

using Flags = std::vector<bool>;

class CubeCoversTest : public ::testing::Test {
 protected:
  CubeCoversTest() {
    level_.Parameters.Hidden.IsEnabled = 1;
    covers_.CoverForLevel(field_, level_);
  }
  SortMoveResult Pour(int from, int to) {
    const SortMoveResult result = field_.Move(from, to, false);
    covers_.OnPour(from, to, result.cubes);
    if (result.targetCompleted) covers_.OnBottleCompleted(to);
    return result;
  }

  LevelContent level_;
  SortField field_{{Glass{{1, 2, 3, 3}}, Glass{{2, -1, -1, -1}}, Glass{{-1, -1, -1, -1}}, Glass{{2, 2, 4, -1}}}};
  // Declared after the field, because its initialiser reads it.
  CubeCovers covers_{field_};
};

TEST_F(CubeCoversTest, AHiddenLevelCoversAllButTheTopCubes) {
  EXPECT_EQ(covers_.Hidden(), (std::vector<Flags>{{true, true, true, false}, {false}, {}, {true, true, false}}));
  // The value 2 does not count as hidden, so the next call only wipes the earlier covers.
  level_.Parameters.Hidden.IsEnabled = 2;
  covers_.CoverForLevel(field_, level_);
  EXPECT_EQ(covers_.CoveredCount(), 0);
}

TEST_F(CubeCoversTest, APourUncoversWhatItExposesAndAnUndoCoversNothingAgain) {
  const SortMoveResult result = Pour(0, 2);  // the two 3s go, the 2 below is exposed
  ASSERT_EQ(result.cubes, 2);
  EXPECT_EQ(covers_.Hidden()[0], (Flags{true, false}));
  EXPECT_EQ(covers_.Hidden()[2], (Flags{false, false}));

  std::vector<std::shared_ptr<LevelContent>> states;
  LevelContent before;
  before.Level = 3;
  before.Glasses = {Glass{{1, 2, 3, 3}, 0}, Glass{{2, -1, -1, -1}, 1}, Glass{{-1, -1, -1, -1}, 2},
                    Glass{{2, 2, 4, -1}, 3}};
  states.push_back(std::make_shared<LevelContent>(before));
  states.push_back(std::make_shared<LevelContent>(field_.Snapshot(3, covers_.Hidden())));
  const auto step = SortUndoRules::FindStep(states, 3);
  ASSERT_TRUE(step);
  SortUndoRules::Revert(field_, *step);
  // The undo is reported as an ordinary pour back: the two 3s return uncovered and the 2 beneath
  // them stays uncovered.
  covers_.OnPour(step->takeOutPosition, step->putInPosition, step->cubes);
  EXPECT_EQ(covers_.Hidden()[0], (Flags{true, false, false, false}));
  EXPECT_EQ(covers_.Hidden()[2], Flags{});
  EXPECT_FALSE(states.back()->Glasses[0].Hidden[1]);
}

TEST_F(CubeCoversTest, ACompletedBottleUncoversAllItsCubes) {
  field_ = SortField({Glass{{2, 2, 2, -1}}, Glass{{2, -1, -1, -1}}});
  covers_.CoverForLevel(field_, level_);
  // The lower two of the three cubes are covered; the single cube in the other bottle is a top
  // cube.
  EXPECT_EQ(covers_.CoveredCount(), 2);
  EXPECT_TRUE(Pour(1, 0).targetCompleted);
  EXPECT_EQ(covers_.CoveredCount(), 0);
}

TEST_F(CubeCoversTest, ExtraBottlesStartUncovered) {
  BottleStack extra;
  extra.Initialize(GlassExtension::EmptyGlass(4), 4);
  field_.Bottles().push_back(extra);
  // Without this the covers have no list at index 4, and the at() in OnPour would throw.
  covers_.Fit(field_);
  Pour(1, 4);
  EXPECT_EQ(covers_.Hidden()[4], Flags{false});
  EXPECT_EQ(covers_.Hidden()[1], Flags{});
}

}  // namespace
}  // namespace Game
