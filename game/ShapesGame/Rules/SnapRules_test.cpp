#include "game/ShapesGame/Rules/SnapRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

namespace Game::Shapes {
namespace {

using ::testing::ElementsAre;

// Board cells by their centres; a point has a cell below when it lies within the cell's square.
class CellSet final : public ICellBelow {
 public:
  explicit CellSet(std::vector<std::pair<float, float>> centres) : centres_(std::move(centres)) {}
  bool HasCellBelow(Point3 p) const override {
    for (const auto& [x, z] : centres_) {
      if (std::abs(p.x - x) <= 0.5f && std::abs(p.z - z) <= 0.5f) return true;
    }
    return false;
  }

 private:
  std::vector<std::pair<float, float>> centres_;
};

// A 3 x 3 board centred on the origin.
CellSet Board3x3() {
  std::vector<std::pair<float, float>> cells;
  for (int x = -1; x <= 1; ++x) {
    for (int z = -1; z <= 1; ++z) cells.emplace_back(static_cast<float>(x), static_cast<float>(z));
  }
  return CellSet(cells);
}

FigurePlacement OneCube(Point3 at) { return {at, at, {at}}; }

TEST(SnapLatticeTest, OffsetsRunOverXThenZAndAnEvenCountIsRaised) {
  const SnapLattice lattice(0.5f, 2);
  EXPECT_EQ(lattice.Count(), 3);
  EXPECT_THAT(lattice.Offsets(),
              ElementsAre(Point3{-0.5f, 0, -0.5f}, Point3{-0.5f, 0, 0}, Point3{-0.5f, 0, 0.5f}, Point3{0, 0, -0.5f},
                          Point3{0, 0, 0}, Point3{0, 0, 0.5f}, Point3{0.5f, 0, -0.5f}, Point3{0.5f, 0, 0},
                          Point3{0.5f, 0, 0.5f}));
  EXPECT_EQ(SnapLattice(1, 0).Count(), 1);
}

TEST(SnapLatticeTest, PreferenceForThreeIsNoOffsetThenTheSidesThenTheCorners) {
  // Each lattice point in turn is the only one that fits; removing the winner each time gives the order.
  const float a = 1;
  const SnapLattice lattice(a, 3);
  std::vector<Point3> fitting(lattice.Offsets());
  std::vector<Point3> order;
  while (!fitting.empty()) {
    std::vector<std::pair<float, float>> cells;
    for (const Point3& p : fitting) cells.emplace_back(p.x, p.z);
    const CellSet board(cells);
    const auto chosen = lattice.ChooseCandidate(OneCube({}), board);
    ASSERT_TRUE(chosen.has_value());
    order.push_back(chosen->FigurePosition);
    std::erase(fitting, chosen->FigurePosition);
  }
  EXPECT_THAT(order, ElementsAre(Point3{0, 0, 0}, Point3{-a, 0, 0}, Point3{0, 0, -a}, Point3{0, 0, a}, Point3{a, 0, 0},
                                 Point3{-a, 0, -a}, Point3{-a, 0, a}, Point3{a, 0, -a}, Point3{a, 0, a}));
}

TEST(SnapLatticeTest, ATieGoesToTheFirstInLatticeOrder) {
  const SnapLattice lattice(1, 3);
  const CellSet board({{5, 0}, {-5, 0}, {0, 1}, {1, 0}});  // (0, 1) and (1, 0) are equally near
  const auto chosen = lattice.ChooseCandidate(OneCube({}), board);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->FigurePosition, (Point3{0, 0, 1}));
}

TEST(SnapLatticeTest, APiecePartlyOffTheBoardLandsAtTheNearestFittingOffsetOrNowhere) {
  const SnapLattice lattice(0.5f, 3);
  const CellSet board = Board3x3();
  // Two cubes side by side, the right one 0.3 past the board's right edge: half a unit left brings both in.
  const FigurePlacement half{{1.3f, 3, 0}, {1.3f, 3, 0}, {{0.8f, 3, 0}, {1.8f, 3, 0}}};
  const auto chosen = lattice.ChooseCandidate(half, board);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_FLOAT_EQ(chosen->FigurePosition.x, 0.8f);
  EXPECT_TRUE(chosen->CanBePutInHole);
  EXPECT_THAT(chosen->CubePositions, ElementsAre(Point3{0.3f, 3, 0}, Point3{1.3f, 3, 0}));
  // Its snap vector takes the first cube onto the centre of its cell.
  EXPECT_FLOAT_EQ(chosen->GetFigureSnappedPosition(true, true).x, 0.5f);

  const FigurePlacement far{{4, 3, 0}, {4, 3, 0}, {{3.5f, 3, 0}, {4.5f, 3, 0}}};
  EXPECT_EQ(lattice.ChooseCandidate(far, board), std::nullopt);
  for (const auto& candidate : lattice.Candidates(far, board)) EXPECT_FALSE(candidate.CanBePutInHole);
}

TEST(SnapLatticeTest, AlignmentToTheCells) {
  struct Case {
    float x;
    bool odd;
    float aligned;
  };
  // 3 wide (odd) and 4 wide (even).
  const Case cases[] = {{1.5f, true, 2}, {2.5f, true, 2}, {0.4f, true, 0},  {-2.5f, true, -2},
                        {1.0f, false, 0.5f}, {2.0f, false, 2.5f}, {0.9f, false, 0.5f}, {-1.0f, false, -1.5f}};
  for (const Case& c : cases) {
    const Point3 s = SnapLattice::SnappedVector({c.x, 7, c.x}, c.odd, c.odd);
    EXPECT_FLOAT_EQ(c.x - s.x, c.aligned) << c.x;
    EXPECT_FLOAT_EQ(c.x - s.z, c.aligned) << c.x;
    EXPECT_EQ(s.y, 0);
  }
  // x follows the columns, z the rows.
  const Point3 mixed = SnapLattice::SnappedVector({1.0f, 0, 1.0f}, true, false);
  EXPECT_FLOAT_EQ(mixed.x, 0.5f);
  EXPECT_FLOAT_EQ(mixed.z, 0.0f);
}

TEST(GatheredPositionTest, OnlyXAndZCountAndTheLimitIsStrict) {
  EXPECT_TRUE(IsOnGatheredPosition({1, 5, 2}, {1, -3, 2}));
  EXPECT_TRUE(IsOnGatheredPosition({1.009f, 0, 2}, {1, 0, 2}));
  EXPECT_FALSE(IsOnGatheredPosition({1.0101f, 0, 2}, {1, 0, 2}));
  EXPECT_FALSE(IsOnGatheredPosition({1, 0, 1.98f}, {1, 0, 2}));
}

}  // namespace
}  // namespace Game::Shapes
