/*
 * Checks the score labels by playing the win wave over a two-piece level and reading each label's
 * alpha as frames pass. The fixture binds real labels to a score stub, and the tests switch that
 * stub through the pointer they share with the labels.
 */
#include "game/ShapesGame/Score/FigureScoreLabels.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "game/ShapesGame/Animation/FigureAnimation.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Figures/GatheredFigure.h"
#include "game/ShapesGame/testing/ShapesLevelFixture.h"
#include "game/Shared/Views/Progress/ScorePointsTextAnimation.h"

namespace Game::Shapes {
namespace {

// Only IsActive matters to the labels; the other overrides just satisfy the interface.
class SwitchedScore final : public IScoreSystem {
 public:
  bool IsActive() const override { return active; }
  std::int32_t Score() const override { return 0; }
  void SetScore(std::int32_t) override {}
  void OnLevelCompleting() override {}
  void CountScore() override {}
  bool active = true;
};

// Two pieces of one cube each, 5 points a block, the win wave of the packaged settings.
class FigureScoreLabelsTest : public ::testing::Test {
 protected:
  FigureScoreLabelsTest() {
    // Bound before a test builds the level or resolves the animation, so that both find these
    // labels in the container.
    fixture.container.Bind<IFigureScoreLabels>().FromInstance(std::make_shared<FigureScoreLabels>(score));
  }
  static engine::Text& LabelOf(const Figure& figure) {
    // Each piece must carry the animation component, as the pointer is not checked.
    return *figure.GetGameObject().GetComponent<ScorePointsTextAnimation>()->GetText();
  }
  engine::Sequence Wave(GatheredFigure& gathered) {
    return fixture.container.Resolve<FigureAnimation>()->EveryFigureScaleUpDown(gathered);
  }

  testing::ShapesLevelFixture fixture{{{"Two", {{0, 1}}}}};
  std::shared_ptr<SwitchedScore> score = std::make_shared<SwitchedScore>();
};

TEST_F(FigureScoreLabelsTest, EachPiecesLabelFloatsAsItsWaveRisesAndIsGoneOnceTheWaveHasEnded) {
  GatheredFigure& gathered = fixture.Build("Two");
  const Figure& first = *gathered.Figures().at(0);
  const Figure& second = *gathered.Figures().at(1);
  // One cube at 5 points gives "+5"; the text is already set while the label is still transparent.
  EXPECT_EQ(LabelOf(first).GetText(), "+5");
  EXPECT_EQ(LabelOf(first).GetColor().a, 0);
  int ended = 0;
  // Appended behind the wave, so the count shows that the sequence ran to its end exactly once.
  Wave(gathered).AppendCallback([&] { ++ended; });
  fixture.engine.Frame();
  EXPECT_GT(LabelOf(first).GetColor().a, 0.5f);
  EXPECT_EQ(LabelOf(second).GetColor().a, 0);  // its wave is one delay behind
  fixture.engine.Seconds(0.25);
  EXPECT_GT(LabelOf(second).GetColor().a, 0.5f);
  fixture.engine.Seconds(3);
  EXPECT_EQ(ended, 1);
  for (const Figure* piece : {&first, &second}) {
    EXPECT_EQ(LabelOf(*piece).GetColor().a, 0);
    EXPECT_EQ(LabelOf(*piece).GetTransform().LocalPosition(), engine::Vector3::Zero());
  }
}

TEST_F(FigureScoreLabelsTest, WithTheScoreSystemOffTheLabelsStayUnseen) {
  score->active = false;
  GatheredFigure& gathered = fixture.Build("Two");
  Wave(gathered);
  // Every frame is checked because a label that showed briefly could be transparent again by the
  // last one.
  for (int frame = 0; frame < 90; ++frame) {
    fixture.engine.Frame();
    for (const Figure* piece : gathered.Figures()) ASSERT_EQ(LabelOf(*piece).GetColor().a, 0);
  }
}

}  // namespace
}  // namespace Game::Shapes
