/*
 * Builds levels through ShapesLevelFixture and checks the resulting objects: record lookup, places
 * of pieces and cubes, board cells, hint copies, refused records and the solved state. Small
 * hand-written matrices pin down exact coordinates, and the last test runs the same rules over the
 * shipped figures. A matrix lists columns from left to right, each from the top row down, with -1
 * for an empty cell.
 */
#include "game/ShapesGame/Level/GatheredFigureSetup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/async/testing/LogCapture.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Physics.h"
#include "game/ShapesGame/Field/Disableable.h"
#include "game/ShapesGame/Figures/Cube.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Figures/GatheredState.h"
#include "game/ShapesGame/Figures/HintFigure.h"
#include "game/ShapesGame/Figures/MordaneScoreCounter.h"
#include "game/ShapesGame/Rules/FigureGrid.h"
#include "game/ShapesGame/testing/ShapesLevelFixture.h"

namespace Game::Shapes {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Matrix = std::vector<std::vector<int>>;

std::vector<std::string> Names(const std::vector<Figure*>& figures) {
  std::vector<std::string> names;
  for (const Figure* figure : figures) names.push_back(figure->GetGameObject().Name());
  return names;
}

// World positions in the order the piece lists its cubes, so the tests that use it check the order
// as well as the places.
std::vector<engine::Vector3> CubePositions(const Figure& figure) {
  std::vector<engine::Vector3> positions;
  for (const Cube* cube : figure.Cubes()) positions.push_back(cube->GetTransform().Position());
  return positions;
}

// Null when no child has the name, which lets a test report a missing object instead of crashing.
engine::GameObject* Child(engine::GameObject& object, const char* name) {
  engine::Transform* child = object.GetTransform().Find(name);
  return child ? &child->GetGameObject() : nullptr;
}

// Counts direct children of the grid root, one for each board cell.
int GridCells(GatheredFigure& gathered) {
  return static_cast<int>(gathered.GridRoot()->GetTransform().Children().size());
}

TEST(GatheredFigureLookupTest, TheFirstRecordWhoseIdMatchesIgnoringCaseWins) {
  // Two ids differ only in case and hold different matrices, and the query uses a third spelling,
  // so neither record wins by an exact match.
  testing::ShapesLevelFixture fixture({{"GatheredFigure_A", {{0, 0}}}, {"gatheredfigure_a", {{1, 1}}}, {"Other", {{2}}}});
  const GatheredFigureConfig* found = fixture.Setup().LoadGatheredFigureJson("GATHEREDFIGURE_a");
  ASSERT_NE(found, nullptr);
  // Compares addresses: the lookup must hand out the stored record itself, not a copy.
  EXPECT_EQ(found, &fixture.configs->MordaneLevels[0]);
  EXPECT_EQ(fixture.Setup().LoadGatheredFigureJson("GatheredFigure_B"), nullptr);
  // The gathered figure takes the record's own spelling.
  EXPECT_EQ(fixture.Build("gatheredfigure_A").GetGameObject().Name(), "GatheredFigure_A");
}

TEST(GatheredFigureSetupTest, TheThreeByTwoExampleBuildsTwoPiecesInTheirCellsWithAGridAndHintCopies) {
  // Three columns of two rows: piece 0 fills the top row, piece 1 the first two cells of the
  // bottom row, and the last bottom cell is empty.
  testing::ShapesLevelFixture fixture({{"Example", {{0, 1}, {0, 1}, {0, -1}}}});
  GatheredFigure& gathered = fixture.Build("Example");
  EXPECT_TRUE(gathered.IsOddColumnsNumber());
  EXPECT_FALSE(gathered.IsOddRowsNumber());
  ASSERT_THAT(Names(gathered.Figures()), ElementsAre("Figure_0", "Figure_1"));
  const Figure& top = *gathered.Figures()[0];
  const Figure& bottom = *gathered.Figures()[1];
  // Column-major cell order; rows at z = 0.5 (top) and -0.5.
  EXPECT_THAT(CubePositions(top), ElementsAre(engine::Vector3{-1, 0, 0.5f}, engine::Vector3{0, 0, 0.5f},
                                              engine::Vector3{1, 0, 0.5f}));
  // Column 0 gives x = 0 - (3 - 1) / 2 = -1 and column 1 gives 0; row 1 of 2 gives z = 0.5 - 1 =
  // -0.5.
  EXPECT_THAT(CubePositions(bottom), ElementsAre(engine::Vector3{-1, 0, -0.5f}, engine::Vector3{0, 0, -0.5f}));
  for (const Cube* cube : top.Cubes()) EXPECT_EQ(cube->Id(), 0);
  for (const Cube* cube : bottom.Cubes()) EXPECT_EQ(cube->Id(), 1);
  // Three cubes of piece 0 and two of piece 1; the empty sixth cell gets no board cell.
  EXPECT_EQ(GridCells(gathered), 5);
  // The label belongs to a piece of three cubes, so it also shows that the text was set after the
  // cubes were made.
  EXPECT_EQ(top.GetComponent<MordaneScoreCounter>()->Label(), "+15");
  EXPECT_EQ(bottom.HologramRootTransform()->Children().size(), 2u);
  // The hologram cubes exist from the start but stay hidden until something turns them on.
  EXPECT_FALSE(top.IsActiveHologram());

  engine::GameObject* hints = Child(gathered.GetGameObject(), "HintsRoot");
  ASSERT_NE(hints, nullptr);
  ASSERT_EQ(hints->GetTransform().Children().size(), 2u);
  for (const Figure* figure : gathered.Figures()) {
    HintFigure* hint = figure->GetHintFigure();
    ASSERT_NE(hint, nullptr);
    engine::GameObject& copy = hint->GetGameObject();
    EXPECT_EQ(copy.Name(), figure->GetGameObject().Name());
    EXPECT_EQ(copy.GetTransform().Position(), figure->GetTransform().Position());
    // A hint must only be seen. Without Figure, Cube, collider and hologram root it cannot be
    // counted as a piece or picked by a ray.
    EXPECT_EQ(copy.GetComponentInChildren<Figure>(true), nullptr);
    EXPECT_EQ(copy.GetComponentInChildren<Cube>(true), nullptr);
    EXPECT_EQ(copy.GetComponentInChildren<engine::Collider>(true), nullptr);
    EXPECT_EQ(copy.GetComponentInChildren<HologramRoot>(true), nullptr);
    EXPECT_EQ(hint->Cubes().size(), figure->Cubes().size());
    EXPECT_FALSE(hint->IsShown());
    for (std::size_t i = 0; i < hint->Cubes().size(); ++i) {
      // Index by index, so the copy must keep the order of the cubes too, and each needs a
      // renderer to be visible.
      EXPECT_EQ(hint->Cubes()[i]->GetTransform().Position(), figure->Cubes()[i]->GetTransform().Position());
      EXPECT_NE(hint->Cubes()[i]->CubeRenderer(), nullptr);
    }
  }
  // The copies were never pieces, not even in the frame they were made.
  EXPECT_EQ(gathered.GetGameObject().GetComponentsInChildren<Figure>(true).size(), 2u);
}

// The smallest grid: (1 - 1) / 2 is 0 on both axes, so piece, cubes root and cube all fall on the
// origin.
TEST(GatheredFigureSetupTest, AOneByOneGridIsOnePieceAtTheOriginOverOneCell) {
  testing::ShapesLevelFixture fixture({{"One", {{0}}}});
  GatheredFigure& gathered = fixture.Build("One");
  ASSERT_THAT(Names(gathered.Figures()), ElementsAre("Figure_0"));
  const Figure& piece = *gathered.Figures()[0];
  EXPECT_EQ(piece.GetTransform().Position(), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(piece.CubesRootTransform()->Position(), (engine::Vector3{0, 0, 0}));
  EXPECT_THAT(CubePositions(piece), ElementsAre(engine::Vector3{0, 0, 0}));
  EXPECT_EQ(GridCells(gathered), 1);
}

TEST(GatheredFigureSetupTest, APieceStandsOnItsBoxCentreAndItsCubesRootOnItsBottomRow) {
  // 3 x 3; piece 4 on (0, 1) and (0, 2).
  testing::ShapesLevelFixture fixture({{"Three", {{-1, 4, 4}, {1, 1, 1}, {1, -1, -1}}}});
  GatheredFigure& gathered = fixture.Build("Three");
  // Pieces come in number order, not in the order they are met: column 0 holds piece 4, yet piece
  // 1 is at index 0 and piece 4 at index 1.
  const Figure& piece = *gathered.Figures().at(1);
  ASSERT_EQ(piece.GetGameObject().Name(), "Figure_4");
  // The cells lie at z = 0 and z = -1, so the centre of the box is at -0.5; the single column puts
  // x at -1.
  EXPECT_EQ(piece.GetTransform().LocalPosition(), (engine::Vector3{-1, 0, -0.5f}));
  EXPECT_FLOAT_EQ(piece.GetOffset().x, 0);
  EXPECT_FLOAT_EQ(piece.GetOffset().z, -0.5f);
  EXPECT_FLOAT_EQ(piece.GetBottomCubeZ(), -0.5f);
  // Column order: (0, 1) first, then (0, 2), the bottom cube at the cubes root.
  EXPECT_EQ(piece.Cubes()[1]->GetTransform().LocalPosition(), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(piece.Cubes()[0]->GetTransform().LocalPosition(), (engine::Vector3{0, 0, 1}));
}

// An even count has no middle column: with four, x runs from 0 - 1.5 to 3 - 1.5. Each column here
// has a single row.
TEST(GatheredFigureSetupTest, FourColumnsPutTheCellCentresOnHalves) {
  testing::ShapesLevelFixture fixture({{"Four", {{0}, {0}, {1}, {1}}}});
  GatheredFigure& gathered = fixture.Build("Four");
  EXPECT_FALSE(gathered.IsOddColumnsNumber());
  std::vector<float> xs;
  for (const Figure* figure : gathered.Figures()) {
    for (const engine::Vector3& p : CubePositions(*figure)) xs.push_back(p.x);
  }
  EXPECT_THAT(xs, ElementsAre(-1.5f, -0.5f, 0.5f, 1.5f));
}

TEST(GatheredFigureSetupTest, RecordsThatCannotBePlayedAreRefusedByIdBeforeAnythingIsMade) {
  // Four ways to be refused: columns of unequal length, no columns, a negative number other than
  // the -1 for empty, and 40 columns.
  std::vector<GatheredFigureConfig> levels{{"Ragged", {{0, 0}, {1}}},
                                           {"Empty", {}},
                                           {"Negative", {{0, -5}}},
                                           {"Huge", Matrix(40, std::vector<int>(2, 0))}};
  testing::ShapesLevelFixture fixture(levels);
  for (const GatheredFigureConfig& level : levels) {
    // A new capture for each record, so a line logged for an earlier one cannot satisfy the check.
    engine::testing::LogCapture log;
    EXPECT_THROW(fixture.Build(level.GatheredFigureId), std::invalid_argument) << level.GatheredFigureId;
    EXPECT_THAT(log.Lines(), Contains(HasSubstr(level.GatheredFigureId))) << level.GatheredFigureId;
    // The level root must still be empty, which shows that the matrix is checked before the first
    // spawn.
    EXPECT_TRUE(fixture.levelRoot->GetTransform().Children().empty()) << level.GatheredFigureId;
  }
  // An id without a record throws as well, again with nothing spawned.
  EXPECT_THROW(fixture.Build("Missing"), std::invalid_argument);
  EXPECT_TRUE(fixture.levelRoot->GetTransform().Children().empty());
}

TEST(GatheredFigureSetupTest, TheSolvedStateIgnoresHeightAndFailsAtAHundredth) {
  testing::ShapesLevelFixture fixture({{"Example", {{0, 1}, {0, 1}, {0, -1}}}});
  GatheredFigure& gathered = fixture.Build("Example");
  // The state is made while the pieces stand solved and must keep those places, since the piece is
  // moved afterwards and compared with them.
  const GatheredState state(gathered.Figures());
  Figure& piece = *gathered.Figures()[0];
  const engine::Vector3 solved = piece.GetTransform().Position();
  EXPECT_TRUE(state.IsOnRightPosition(piece));
  piece.GetTransform().SetPosition(solved + engine::Vector3{0, 2.5f, 0});
  EXPECT_TRUE(state.IsOnRightPosition(piece));
  // The solved x of this piece is 0, so the shift is exactly the limit and already fails. Its
  // solved z is 0.5, where adding a small float rounds, so the z step goes slightly past the
  // limit.
  piece.GetTransform().SetPosition(solved + engine::Vector3{0.01f, 0, 0});
  EXPECT_FALSE(state.IsOnRightPosition(piece));
  piece.GetTransform().SetPosition(solved + engine::Vector3{0, 0, -0.011f});
  EXPECT_FALSE(state.IsOnRightPosition(piece));
  // A state made from no pieces has no place to compare with and throws instead of answering
  // false.
  EXPECT_THROW(GatheredState({}).IsOnRightPosition(piece), std::invalid_argument);
}

// Every shipped figure builds: its pieces and cubes are its grid's, each piece stands on its solved place
// and can be picked, and one board cell lies under every cube.
TEST(ShippedFiguresTest, EveryShippedFigureBuildsPlayable) {
  const engine::ResourceStore store(engine::ResourceStore::PackagedRoot());
  const auto levels = testing::ShapesLevelFixture::ShippedLevels(store);
  // Without a lower bound, a store that loads nothing would let the loop below pass without
  // checking a figure.
  ASSERT_GE(levels.size(), 300u);
  testing::ShapesLevelFixture fixture(levels);
  const MordaneLayersProvider layers = fixture.Layers();
  for (const GatheredFigureConfig& level : levels) {
    SCOPED_TRACE(level.GatheredFigureId);
    GatheredFigure& gathered = fixture.Build(level.GatheredFigureId);
    const FigureGrid grid(level.FigureMatrix);
    const auto pieces = grid.Pieces();
    // Stops the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(gathered.Figures().size(), pieces.size());
    const GatheredState state(gathered.Figures());
    int cubes = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      Figure& figure = *gathered.Figures()[i];
      EXPECT_LT(pieces[i].number, 10);
      EXPECT_EQ(figure.GetGameObject().Name(), "Figure_" + std::to_string(pieces[i].number));
      ASSERT_EQ(figure.Cubes().size(), pieces[i].cells.size());
      EXPECT_TRUE(state.IsOnRightPosition(figure));
      // With the only field state a piece that carried it would be greyed and untouchable off the board.
      EXPECT_EQ(figure.GetComponent<Disableable>(), nullptr);
      for (const Cube* cube : figure.Cubes()) {
        const engine::Vector3 at = cube->GetTransform().Position();
        // Back from the cell point to its cell: it is one of this piece's.
        const float column = at.x + static_cast<float>(grid.Width() - 1) / 2;
        // Rows count downward while z grows upward, hence the subtraction. With two rows, z = 0.5
        // gives row 0 and z = -0.5 gives row 1.
        const float row = static_cast<float>(grid.Height() - 1) / 2 - at.z;
        // A cube off its cell centre would give a fraction, and the cast to int below would hide
        // it.
        ASSERT_FLOAT_EQ(column, std::round(column));
        ASSERT_FLOAT_EQ(row, std::round(row));
        EXPECT_EQ(grid.At(static_cast<int>(column), static_cast<int>(row)), pieces[i].number);
        EXPECT_EQ(cube->Id(), pieces[i].number);
        // Pickable: a ray from above meets this piece's cube first.
        const auto touch = engine::Physics::Raycast(engine::Ray({at.x, 10, at.z}, {0, -1, 0}), 100, layers.figureLayer);
        ASSERT_TRUE(touch.has_value());
        EXPECT_EQ(touch->collider->GetGameObject().GetComponentInParent<Figure>(), &figure);
        // The collider must sit on the object that carries the Cube, not on a child or on the
        // piece.
        EXPECT_EQ(touch->collider->GetGameObject().GetComponent<Cube>(), cube);
        // One board cell below it.
        const auto cells = engine::Physics::RaycastAll(engine::Ray(at, {0, -1, 0}), 1000, layers.gridLayer);
        // None would be a hole in the board, two would be cells on top of each other.
        EXPECT_EQ(cells.size(), 1u);
        ++cubes;
      }
    }
    // Together with one cell found under each cube, equal totals leave no board cell without a
    // cube above it.
    EXPECT_EQ(GridCells(gathered), cubes);
    // The next figure is built around the same origin, so objects left here could be hit by its
    // rays.
    fixture.Clear();
  }
}

}  // namespace
}  // namespace Game::Shapes
