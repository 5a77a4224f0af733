#include "game/Shared/Views/Progress/ScorePointsTextAnimation.h"

#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/ui/RectTransform.h"

namespace Game {
namespace {

// A label under a piece standing at (2, 0, 3): it floats 1.5 up the screen over 1 s and fades over 0.5 s.
class ScorePointsTextAnimationTest : public ::testing::Test {
 protected:
  ScorePointsTextAnimationTest() {
    piece.GetTransform().SetPosition({2, 0, 3});
    label = &engine::GameObject::CreateWith<engine::RectTransform>("Score", &piece.GetTransform())
                 .AddComponent<engine::Text>();
    label->SetColor({1, 0.5f, 0, 1});
    animation = &piece.AddComponent<ScorePointsTextAnimation>();
    animation->Configure(label, {.zMovement = 1.5f, .moveDuration = 1, .moveEase = engine::Ease::Linear,
                                 .fadeDuration = 0.5f, .fadeEase = engine::Ease::Linear});
  }
  ~ScorePointsTextAnimationTest() override { engine.GetWorld().Clear(); }

  float Alpha() const { return label->GetColor().a; }
  engine::Vector3 Where() const { return label->GetTransform().Position(); }

  engine::testing::TestEngine engine{1.0 / 30};
  engine::GameObject& piece = engine::GameObject::Create("Piece");
  engine::Text* label = nullptr;
  ScorePointsTextAnimation* animation = nullptr;
};

TEST_F(ScorePointsTextAnimationTest, WaitsUnseenAtItsPlace) {
  EXPECT_EQ(Alpha(), 0);
  EXPECT_EQ(label->GetTransform().LocalPosition(), engine::Vector3::Zero());
}

TEST_F(ScorePointsTextAnimationTest, ShowsLiftedAtOnceDriftsUpAndFadesThenIsBackUnseenOnce) {
  int ended = 0;
  animation->StartAnimation().OnComplete([&] { ++ended; });
  EXPECT_EQ(Alpha(), 1);
  EXPECT_NEAR(Where().y, ScorePointsTextAnimation::kLift, 1e-5);
  EXPECT_NEAR(Where().z, 3, 1e-5);
  engine.Seconds(0.25);
  EXPECT_NEAR(Alpha(), 0.5f, 0.05f);
  EXPECT_NEAR(Where().z, 3 + 0.375f, 0.05f);
  engine.Seconds(0.5);
  EXPECT_EQ(Alpha(), 0);  // faded out before the drift ends
  EXPECT_EQ(ended, 0);
  engine.Seconds(0.5);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Alpha(), 0);
  EXPECT_EQ(label->GetTransform().LocalPosition(), engine::Vector3::Zero());
  engine.Seconds(1);
  EXPECT_EQ(ended, 1);
}

// A label started again part-way starts over from its place, not from where it had drifted to.
TEST_F(ScorePointsTextAnimationTest, StartingAgainStartsOverFromItsPlace) {
  int ended = 0;
  animation->StartAnimation().OnComplete([&] { ++ended; });
  engine.Seconds(0.5);
  animation->StartAnimation();
  EXPECT_EQ(Alpha(), 1);
  EXPECT_NEAR(Where().y, ScorePointsTextAnimation::kLift, 1e-5);
  EXPECT_NEAR(Where().z, 3, 1e-5);
  engine.Seconds(2);
  EXPECT_EQ(ended, 0);  // the first run was stopped, not finished
  EXPECT_EQ(Alpha(), 0);
}

}  // namespace
}  // namespace Game
