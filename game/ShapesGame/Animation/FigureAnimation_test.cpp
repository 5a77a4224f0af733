/*
 * Checks the piece tweens part-way and at their end on a clock the tests step by hand. Each test
 * builds a level, or a bare object, starts an effect on the FigureAnimation from the fixture's
 * container, advances the engine and reads the transforms or an end flag. Settings changed through
 * the test class must be the same instance the animation reads, and must be changed before the
 * effect starts.
 */
#include "game/ShapesGame/Animation/FigureAnimation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "game/ShapesGame/Figures/Cube.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Figures/GatheredFigure.h"
#include "game/ShapesGame/testing/ShapesLevelFixture.h"

namespace Game::Shapes {
namespace {

class FigureAnimationTest : public ::testing::Test {
 protected:
  FigureAnimationTest() {
    settings = fixture.container.Resolve<AnimationsSettingsData>();
    // With linear eases the progress of a tween equals its share of the time, so half-way checks
    // can expect half the change.
    settings->levelCompletingFigureScaleEase = engine::Ease::Linear;
    settings->hintFigureScaleEase = engine::Ease::Linear;
  }
  FigureAnimation& Animation() { return *fixture.container.Resolve<FigureAnimation>(); }

  // "One" builds a single piece; "Two" builds two pieces of one cube each, stacked in one column.
  testing::ShapesLevelFixture fixture{{{"One", {{0, 0}}}, {"Two", {{0, 1}}}}};
  std::shared_ptr<AnimationsSettingsData> settings;
};

TEST_F(FigureAnimationTest, AOnePieceWinWaveStartsAtOnceAndEndsAUnitBelow) {
  GatheredFigure& gathered = fixture.Build("One");
  Figure& piece = *gathered.Figures().at(0);
  const engine::Vector3 start = piece.GetTransform().Position();
  bool ended = false;
  Animation().EveryFigureScaleUpDown(gathered).AppendCallback([&] { ended = true; });
  fixture.engine.Seconds(0.25);  // half the rise: no delay before it
  EXPECT_NEAR(piece.GetTransform().Position().y, start.y + 0.5f, 0.05f);
  EXPECT_NEAR(piece.GetTransform().LocalScale().x, 1.1f, 0.02f);
  // 1.05 s in total, just past the end of a wave without a delay. The piece stops a unit below its
  // start and does not return to it.
  fixture.engine.Seconds(0.8);
  EXPECT_TRUE(ended);
  EXPECT_NEAR(piece.GetTransform().Position().y, start.y - 1, 1e-4);
  EXPECT_NEAR(piece.GetTransform().LocalScale().x, settings->levelCompletingFigureScaleDown, 1e-4);
}

TEST_F(FigureAnimationTest, TheWaveReturnsTheLastPiecesSequence) {
  GatheredFigure& gathered = fixture.Build("Two");
  Figure& last = *gathered.Figures().at(1);
  bool ended = false;
  Animation().EveryFigureScaleUpDown(gathered).AppendCallback([&] { ended = true; });
  fixture.engine.Seconds(1.05);  // the first piece is done; the last, 0.2 later, is not
  EXPECT_FALSE(ended);
  // The first check plus the last piece's 0.2 s offset: only now may the returned sequence end.
  fixture.engine.Seconds(0.2);
  EXPECT_TRUE(ended);
  EXPECT_NEAR(last.GetTransform().LocalScale().x, 1, 1e-4);
}

TEST_F(FigureAnimationTest, AnEmptyWaveRunsItsCallbackAtOnce) {
  GatheredFigure& empty = engine::GameObject::Create("Empty").AddComponent<GatheredFigure>();
  bool ended = false;
  Animation().EveryFigureScaleUpDown(empty).AppendCallback([&] { ended = true; });
  fixture.engine.Frame();
  EXPECT_TRUE(ended);
}

TEST_F(FigureAnimationTest, TheHintPulsesBetweenAnEnlargedScaleAndThatTimesTheCoefficient) {
  Figure& piece = *fixture.Build("One").Figures().at(0);
  // Starting at 2 shows that the pulse multiplies the current scale: 2 × 1.2 = 2.4. A pulse
  // towards a fixed 1.2 would fail here.
  piece.GetTransform().SetLocalScale({2, 2, 2});
  engine::Sequence pulse = Animation().ScaleUpDown(piece);
  fixture.engine.Seconds(1.0);
  EXPECT_NEAR(piece.GetTransform().LocalScale().x, 2.4f, 0.02f);
  fixture.engine.Seconds(1.0);
  EXPECT_NEAR(piece.GetTransform().LocalScale().x, 2.0f, 0.02f);
  // A third second has to grow again, which tells an endless pulse from a single swell and return.
  fixture.engine.Seconds(1.0);
  EXPECT_NEAR(piece.GetTransform().LocalScale().x, 2.4f, 0.02f);
  pulse.Kill();
}

TEST_F(FigureAnimationTest, APieceBackInTheTrayHasItsCollidersAgain) {
  Figure& piece = *fixture.Build("One").Figures().at(0);
  piece.SetInitialPosition({3, 0, -5});
  Animation().PutOnPlaceFigure(piece);
  // No frame has run yet, so the colliders must be switched off inside the call itself.
  EXPECT_FALSE(piece.Cubes()[0]->CubeCollider()->Enabled());
  fixture.engine.Seconds(settings->moveUpTime + 0.1);
  EXPECT_EQ(piece.GetTransform().Position(), (engine::Vector3{3, 0, -5}));
  EXPECT_TRUE(piece.Cubes()[0]->CubeCollider()->Enabled());
}

TEST_F(FigureAnimationTest, PuttingBackNoPiecesIsAnEmptySequence) {
  bool ended = false;
  Animation().PutOnPlaceAllFigures({}).AppendCallback([&] { ended = true; });
  fixture.engine.Frame();
  EXPECT_TRUE(ended);
}

TEST_F(FigureAnimationTest, CubesOfOneColumnShareOneColumnParent) {
  // One column, two rows: both cubes at x = 0.
  GatheredFigure& gathered = fixture.Build("Two");
  const auto cubes = FigureAnimation::SortCubes(gathered);
  ASSERT_EQ(cubes.size(), 2u);
  Animation().WavyScaleUpDownGatheredFigure(gathered);
  int parents = 0;
  // The comparison adds 1 for each matching child and 0 for the others.
  for (engine::Transform* child : gathered.GetTransform().Children()) parents += child->GetGameObject().Name() == "ColumnParent";
  EXPECT_EQ(parents, 1);
  EXPECT_EQ(cubes[0]->GetTransform().Parent(), cubes[1]->GetTransform().Parent());
  // Moving a cube under its column parent must keep its world position; the first piece's cube
  // stays at z = 0.5.
  EXPECT_EQ(cubes[0]->GetTransform().Position(), (engine::Vector3{0, 0, 0.5f}));
}

TEST_F(FigureAnimationTest, FadingGreysEveryGivenCube) {
  Figure& piece = *fixture.Build("One").Figures().at(0);
  settings->fadeFieldTime = 0.5f;
  Animation().FadeCubes(0, 1, piece.Cubes());
  // 0.6 s outlasts the 0.5 s fade set above.
  fixture.engine.Seconds(0.6);
  EXPECT_NEAR(piece.Cubes()[0]->CubeRenderer()->SharedMaterial()->GetFloat(Cube::kGrayscale), 1, 1e-4);
}

}  // namespace
}  // namespace Game::Shapes
