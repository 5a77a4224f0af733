/*
 * Drives transform tweens through a test engine with a fixed step and checks the values they leave
 * on a parent and its child. The step is an eighth of a second, so frame counts translate directly
 * into tween time. Linear easing is set wherever a value part-way is checked, which keeps the
 * expected numbers simple.
 */
#include "engine/tweens/TransformTweens.h"

#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class TransformTweensTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so both objects already exist when the first
  // frame passes.
  TransformTweensTest() { engine_.Frame(); }

  // Declared first, so that the engine exists before the two objects are created. Eight steps of
  // 0.125 make exactly one second.
  testing::TestEngine engine_{0.125};
  Transform& parent_ = GameObject::Create("parent").GetTransform();
  Transform& t_ = GameObject::Create("child", &parent_).GetTransform();
};

TEST_F(TransformTweensTest, MovesAndScalesReachTheirEnds) {
  parent_.SetPosition({10, 0, 0});
  TransformTweens::Move(t_, {4, 4, 0}, 0.5f);
  TransformTweens::Scale(t_, 2, 0.5f);
  TransformTweens::LocalMoveZ(parent_, 3, 0.25f);
  // Four frames are 0.5 s. The parent's move ends after two, so the child's last world positions
  // are written with the parent at rest.
  engine_.Frames(4);
  EXPECT_TRUE(ApproximatelyEqual(t_.Position(), {4, 4, 0}));  // the world target, though the parent moved
  EXPECT_FLOAT_EQ(parent_.LocalPosition().z, 3);
  EXPECT_TRUE(ApproximatelyEqual(t_.LocalScale(), {2, 2, 2}));
  TransformTweens::LocalMove(t_, {1, 1, 1}, 0.25f);
  engine_.Frames(2);
  EXPECT_TRUE(ApproximatelyEqual(t_.LocalPosition(), {1, 1, 1}));
}

TEST_F(TransformTweensTest, RotationKeepsTurnsBeyond360OrTakesTheShortWay) {
  TransformTweens::LocalRotate(t_, {0, 0, 720}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  std::vector<float> angles;
  for (int i = 0; i < 8; ++i) {
    engine_.Frame();
    angles.push_back(std::round(t_.LocalEulerAngles().z));
  }
  // 720 degrees over eight frames is 90 a frame; the fourth reads 0 because 360 wraps round.
  EXPECT_THAT(angles, ElementsAre(90, 180, 270, 0, 90, 180, 270, 0));

  t_.SetLocalEulerAngles({0, 0, 350});
  TransformTweens::LocalRotate(t_, {0, 0, 10}, 0.25f).SetEase(Ease::Linear);
  // One frame is half of 0.25 s, hence 10 of the 20 degrees between 350 and 10.
  engine_.Frame();
  EXPECT_NEAR(t_.LocalEulerAngles().z, 0, 1e-3f);  // through 0, not back round through 180
}

TEST_F(TransformTweensTest, PunchSwingsOutAndComesToRest) {
  t_.SetLocalScale({1, 1, 1});
  TransformTweens::PunchScale(t_, {0.5f, 0.5f, 0.5f}, 1, 1, 1).SetEase(Ease::Linear);
  std::vector<float> xs;
  for (int i = 0; i < 8; ++i) {
    engine_.Frame();
    xs.push_back(t_.LocalScale().x);
  }
  // One swing: out to the full punch half-way, back to rest at the end.
  EXPECT_FLOAT_EQ(xs[3], 1.5f);
  EXPECT_GT(xs[1], 1);
  EXPECT_FLOAT_EQ(xs[7], 1);

  TransformTweens::PunchRotation(t_, {0, 0, 30}, 1, 3, 0.5f).SetEase(Ease::Linear);
  float lowest = 0;
  for (int i = 0; i < 8; ++i) {
    engine_.Frame();
    const float z = t_.LocalEulerAngles().z;
    // Angles read back above 180 count as negative, so 350 becomes -10.
    lowest = std::min(lowest, z > 180 ? z - 360 : z);
  }
  EXPECT_NEAR(lowest, -30 * 0.5f * 2 / 3, 1.0f);  // the swing back, scaled by elasticity and the decay
  EXPECT_NEAR(t_.LocalEulerAngles().z, 0, 1e-3f);
}

TEST_F(TransformTweensTest, TransformTweensAreFiledUnderTheTransform) {
  bool completed = false;
  TransformTweens::LocalMove(t_, {5, 0, 0}, 1).OnComplete([&] { completed = true; });
  TransformTweens::Scale(t_, 3, 1);
  engine_.Frame();
  // The move and the scale both count, and killing them does not complete them.
  EXPECT_EQ(Tweens::KillByTarget(t_), 2);
  EXPECT_FALSE(completed);

  TransformTweens::LocalMove(t_, {5, 0, 0}, 1).OnComplete([&] { completed = true; });
  Destroy(parent_.GetGameObject());  // the child's transform goes with it
  engine_.Frames(3);
  EXPECT_FALSE(completed);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine
