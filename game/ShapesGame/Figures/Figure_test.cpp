/*
 * Tests a piece on a built board by shifting its transform directly and then asking the landing,
 * alignment and ray queries, stepping the engine where a tween or a destruction has to take
 * effect. Piece() counts in list order, which differs from the numbers in the names: Piece(1) is
 * Figure_2 and Piece(2) is Figure_1.
 */
#include "game/ShapesGame/Figures/Figure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/ShapesGame/Figures/Cube.h"
#include "game/ShapesGame/Figures/GatheredState.h"
#include "game/ShapesGame/testing/ShapesLevelFixture.h"

namespace Game::Shapes {
namespace {

using ::testing::ElementsAre;

// A full 3 x 3 board, rows from the top [0 0 2], [0 2 2], [1 1 1], with a lattice of three points half a
// unit apart.
class FigureSnappingTest : public ::testing::Test {
 protected:
  FigureSnappingTest() {
    // Rebound before Build(), so that the pieces built next work with this lattice.
    fixture.container.Rebind<MordaneFigureSnapSettings>().FromInstance(
        std::make_shared<MordaneFigureSnapSettings>(MordaneFigureSnapSettings{0.5f, 3}));
    gathered = &fixture.Build("Board");
  }
  Figure& Piece(int index) { return *gathered->Figures().at(static_cast<std::size_t>(index)); }
  void Lift(Figure& piece, engine::Vector3 by) { piece.GetTransform().SetPosition(piece.GetTransform().Position() + by); }

  testing::ShapesLevelFixture fixture{{{"Board", {{0, 0, 1}, {0, 2, 1}, {2, 2, 1}}}}};
  GatheredFigure* gathered = nullptr;
};

TEST_F(FigureSnappingTest, APiecePartlyOffTheBoardLandsOnTheNearestFittingPlaceOrIsRefused) {
  Figure& bottom = Piece(2);
  ASSERT_EQ(bottom.GetGameObject().Name(), "Figure_1");
  const GatheredState solved(gathered->Figures());
  Lift(bottom, {0.7f, 3, 0.1f});  // its right cube 0.2 past the board

  FigureSnapState state;
  ASSERT_TRUE(bottom.CanBePutInHole(fixture.Layers().gridLayer, state));
  // The lattice step of -0.5 takes 0.7 to 0.2, which brings the right cube from 1.7 to 1.2, inside
  // the board's edge at 1.5. The alignment from 0.2 to 0 follows in PutInHoleFigure().
  EXPECT_FLOAT_EQ(state.FigurePosition.x, 0.2f);
  EXPECT_TRUE(state.CanBePutInHole);
  // Equals the lift of 3, so the piece sinks to y = 3 - 3 = 0, as checked below.
  fixture.container.Resolve<AnimationsSettingsData>()->moveUpHeight = 3;
  bottom.PutInHoleFigure(state);
  fixture.engine.Seconds(fixture.container.Resolve<AnimationsSettingsData>()->moveUpTime + 0.1);
  EXPECT_EQ(bottom.GetFigureState(), FigureState::PutInHole);
  EXPECT_TRUE(solved.IsOnRightPosition(bottom));
  EXPECT_NEAR(bottom.GetTransform().Position().y, 0, 1e-5);

  // Even with a step of -0.5 the left cube stands at 3.5, past the edge, so no place fits and the
  // state filled above is emptied.
  Lift(bottom, {5, 3, 0});
  EXPECT_FALSE(bottom.CanBePutInHole(fixture.Layers().gridLayer, state));
  EXPECT_TRUE(state.CubePositions.empty());
}

TEST_F(FigureSnappingTest, APlacedPieceDoesNotBlockAndIsReportedOnceUnderTheDroppedOne) {
  Figure& bottom = Piece(2);
  Lift(bottom, {0, 3, 2});  // over the top row: two cubes of piece 0 and one of piece 2
  FigureSnapState state;
  // The pieces in the top row do not count here, since the rays look only for cells on the grid
  // layer.
  EXPECT_TRUE(bottom.CanBePutInHole(fixture.Layers().gridLayer, state));
  EXPECT_THAT(bottom.TryGetFiguresUnder(fixture.Layers().figureLayer), ElementsAre(&Piece(0), &Piece(1)));
}

TEST_F(FigureSnappingTest, AdaptiveMoveEndsOnAMovingTrayPlace) {
  Figure& piece = Piece(0);
  piece.SetInitialPosition({4, 0, -6});
  piece.AdaptiveMove(1);
  fixture.engine.Frames(2);
  EXPECT_NE(piece.GetTransform().Position(), (engine::Vector3{4, 0, -6}));
  // Changed halfway through the tween, which has to end on the new place without being started
  // again.
  piece.SetInitialPosition({5, 0, -7});
  fixture.engine.Seconds(1.1);
  EXPECT_EQ(piece.GetTransform().Position(), (engine::Vector3{5, 0, -7}));
}

TEST_F(FigureSnappingTest, RenderQueueAndStateFollowTheLiftAndTheReturn) {
  Figure& piece = Piece(0);
  // A time of 0 is enough here: state, queue and colliders change in the call itself, so no frame
  // has to pass.
  piece.MoveUpFigure(1, 0, engine::Ease::Linear);
  EXPECT_EQ(piece.GetFigureState(), FigureState::Selected);
  EXPECT_EQ(piece.Cubes()[0]->CubeRenderer()->RenderQueue(), 3002);
  piece.PutOnPlaceFigure(0);
  EXPECT_EQ(piece.GetFigureState(), FigureState::Unselected);
  EXPECT_EQ(piece.Cubes()[0]->CubeRenderer()->RenderQueue(), 3000);
  EXPECT_FALSE(piece.Cubes()[0]->CubeCollider()->Enabled());
}

TEST_F(FigureSnappingTest, OutsideTheDragAPieceAlignsByItsFirstCubeAndFindsItsCubesByCell) {
  Figure& bottom = Piece(2);
  const GatheredState solved(gathered->Figures());
  Lift(bottom, {0.3f, 0, -0.2f});
  EXPECT_FALSE(solved.IsOnRightPosition(bottom));
  // Over its own cells only the other pieces' cubes are missing below: the board's cells are no piece.
  EXPECT_TRUE(bottom.CanSnappedBePutInHole(fixture.Layers().backgroundTransparentLayer, fixture.Layers().figureLayer));
  bottom.SnapFigure();
  EXPECT_TRUE(solved.IsOnRightPosition(bottom));
  EXPECT_THAT(bottom.GetSnappedCubesCoordinates(),
              ElementsAre(engine::Vector2{-1, -1}, engine::Vector2{0, -1}, engine::Vector2{1, -1}));
  // The middle cube at (0, -1) is 0.4 away on both axes; the right one at (1, -1) is 0.6 away in x
  // and stays out. The second point matches no cube.
  EXPECT_THAT(bottom.GetCubesByCoords({{0.4f, -1.4f}, {5, 5}}), ElementsAre(bottom.Cubes()[1]));
  // Aligned over the top row, the pieces there are below it.
  Lift(bottom, {0, 3, 2});
  EXPECT_FALSE(bottom.CanSnappedBePutInHole(fixture.Layers().backgroundTransparentLayer, fixture.Layers().figureLayer));
  EXPECT_EQ(Figure::SnapToCorrectHeightForRaycast({1, 0, 2}), (engine::Vector3{1, 3.5f, 2}));
}

TEST_F(FigureSnappingTest, APieceGoesWithItsLastCubeAndIsNoLongerListed) {
  Figure& top = Piece(0);
  const std::vector<Cube*> cubes = top.Cubes();
  ASSERT_EQ(cubes.size(), 3u);
  cubes[0]->DestroyMe();
  // The destroyed cube is checked for only after a frame has passed.
  fixture.engine.Frame();
  EXPECT_EQ(top.Cubes().size(), 2u);
  // Cubes() returns a copy, so destroying cubes inside the loop does not disturb the iteration.
  for (Cube* cube : top.Cubes()) cube->DestroyMe();
  fixture.engine.Frame();
  EXPECT_EQ(gathered->Figures().size(), 2u);
  EXPECT_EQ(gathered->Figures().front()->GetGameObject().Name(), "Figure_2");
}

}  // namespace
}  // namespace Game::Shapes
