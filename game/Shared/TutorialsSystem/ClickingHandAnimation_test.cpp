#include "game/Shared/TutorialsSystem/ClickingHandAnimation.h"

#include <gtest/gtest.h>

#include "engine/core/testing/TestNames.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/testing/UiTestScene.h"

namespace Game {
namespace {

class ClickingHandAnimationTest : public ::testing::TestWithParam<int> {
 protected:
  ClickingHandAnimationTest() : scene_(GetParam(), GetParam() * 16 / 9) {
    hand_ = &scene_.Add("Hand", {0, 0, 100, 100});
    animation_ = &scene_.Root().GetGameObject().AddComponent<ClickingHandAnimation>();
    animation_->ClickingHand = engine::MakeWeak<engine::Transform>(hand_);
    animation_->Duration = 0.5f;
    animation_->MovementEase = engine::Ease::Linear;
    scene_.Engine().Frame();
  }
  float Scale() const { return static_cast<float>(GetParam()) / 1080; }

  engine::testing::UiTestScene scene_;
  engine::RectTransform* hand_ = nullptr;
  ClickingHandAnimation* animation_ = nullptr;
};

TEST_P(ClickingHandAnimationTest, StartingTwiceLeavesOneLoopFromTheNewTargetAtEveryScreenSize) {
  animation_->PlayTapOnTargetAnimation({200, 900, 0});
  scene_.Engine().Seconds(0.2);
  const std::size_t others = engine::Tweens::ActiveCount() - 1;
  engine::Tween second = animation_->PlayTapOnTargetAnimation({600, 400, 0});
  EXPECT_EQ(engine::Tweens::ActiveCount(), others + 1);
  EXPECT_NEAR(hand_->Position().x, 600, 0.01);
  EXPECT_NEAR(hand_->Position().y, 400 - 120 * Scale(), 0.01);
  // Up by the offset (canvas units) at the end of a loop, back down at the end of the next.
  scene_.Engine().Seconds(0.5);
  EXPECT_NEAR(hand_->Position().y, 400 + (100 - 120) * Scale(), 2);
  scene_.Engine().Seconds(0.5);
  EXPECT_NEAR(hand_->Position().y, 400 - 120 * Scale(), 2);
  EXPECT_TRUE(second.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Screens, ClickingHandAnimationTest, ::testing::Values(1080, 720),
                         engine::testing::PortraitScreenName());

}  // namespace
}  // namespace Game
