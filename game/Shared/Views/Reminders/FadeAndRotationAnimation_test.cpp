/*
 * Drives the fade and the rotation loop on a bare object in 0.01-second frames, checking both the
 * motion while they run and the exact state a stop leaves behind.
 */
#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "game/Shared/Views/Reminders/FadeAnimation.h"
#include "game/Shared/Views/Reminders/RotationAnimation.h"

namespace Game {
namespace {

constexpr float kDuration = 0.2f;

class ViewAnimationTest : public ::testing::Test {
 protected:
  engine::testing::TestEngine engine_{0.01};
  engine::GameObject& object = engine::GameObject::Create("View");
};

TEST_F(ViewAnimationTest, AFadeGoesToItsAlphaAndBackThenStopsFullyTransparentKeepingTheColour) {
  auto& image = object.AddComponent<engine::Image>();
  image.SetColor({0.2f, 0.4f, 0.6f, 1});
  auto& fade = object.AddComponent<FadeAnimation>();
  fade.SetImage(&image);
  fade.SetTiming({.fade = 0.3f, .duration = kDuration, .ease = engine::Ease::Linear, .delay = 0.5f});
  engine_.Frame();
  fade.StartAnimation();
  engine_.Seconds(kDuration);
  EXPECT_NEAR(image.GetColor().a, 0.3f, 0.05f);  // within a frame of the turn
  engine_.Seconds(kDuration);
  EXPECT_NEAR(image.GetColor().a, 1.0f, 0.05f);

  // 0.4 seconds have passed; 0.6 more make 1.0, which is 0.1 into the second loop, as one loop
  // takes 0.2 + 0.2 + 0.5 = 0.9. The stop thus meets a fade about halfway down.
  engine_.Seconds(0.6);  // into the second loop
  fade.StopAnimation();
  engine_.Seconds(1);
  EXPECT_EQ(image.GetColor().a, 0.0f);
  EXPECT_EQ(image.GetColor().r, 0.2f);
  EXPECT_EQ(image.GetColor().b, 0.6f);
}

TEST_F(ViewAnimationTest, ARotationSwingsAwayAndStoppedMidSwingReturnsToItsStartRotation) {
  object.GetTransform().SetLocalEulerAngles({0, 0, 10});
  auto& rotation = object.AddComponent<RotationAnimation>();
  rotation.SetTiming({.punch = {0, 0, 30}, .duration = kDuration, .vibrato = 5, .elasticity = 1,
                      .ease = engine::Ease::Linear, .delay = 0.1f});
  // This frame runs Start, which records the rotation a stop returns to; it must come after the
  // 10-degree tilt and before the swing.
  engine_.Frame();
  const engine::Quaternion start = object.GetTransform().LocalRotation();
  rotation.StartAnimation();
  engine_.Seconds(kDuration / 4);
  EXPECT_GT(std::abs(object.GetTransform().LocalEulerAngles().z - 10), 1.0f);
  rotation.StopAnimation();
  EXPECT_EQ(object.GetTransform().LocalRotation(), start);
  // Time for several loops of 0.3 seconds: the stop must have ended the sequence, not just reset
  // the rotation once.
  engine_.Seconds(1);
  EXPECT_EQ(object.GetTransform().LocalRotation(), start);
}

}  // namespace
}  // namespace Game
