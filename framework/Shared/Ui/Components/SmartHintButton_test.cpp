/*
 * Drives the hint through a small subclass that records its hook calls in order, and reads the
 * bubble's scale and active flag at chosen times on the scene's clock. The cases cover a full show
 * and hide, a show that interrupts a hide, and the rewinding of the move tween.
 */
#include "framework/Shared/Ui/Components/SmartHintButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/tweens/TransformTweens.h"
#include "engine/ui/testing/UiTestScene.h"

namespace Corvath::Ui {
namespace {

using ::testing::ElementsAre;

class RecordingHint final : public SmartHintButton {
 public:
  std::vector<std::string>* calls = nullptr;  // outlives the component

 protected:
  void OnClick() override { calls->emplace_back("click"); }
  void Subscribe() override { calls->emplace_back("subscribe"); }
  void Init() override { calls->emplace_back("init"); }
  void Unsubscribe() override { calls->emplace_back("unsubscribe"); }
};

class SmartHintButtonTest : public ::testing::Test {
 protected:
  SmartHintButtonTest() {
    bubble_.SetActive(false);
    hint_.hintObject = engine::MakeWeak(&bubble_);
    hint_.calls = &calls_;
  }
  float BubbleScale() const { return bubble_.GetTransform().LocalScale().x; }

  // Declared before scene_ and so destroyed after it: a hint that goes down with the scene still
  // writes its unsubscribe here.
  std::vector<std::string> calls_;
  engine::testing::UiTestScene scene_;
  engine::RectTransform& button_ = scene_.Add("Hint", {0, 0, 100, 100});
  engine::GameObject& bubble_ = scene_.Add("Bubble", {0, 0, 80, 40}, &button_).GetGameObject();
  RecordingHint& hint_ = button_.GetGameObject().AddComponent<RecordingHint>();
};

TEST_F(SmartHintButtonTest, ShowPopsTheBubbleOnceAndHideShrinksItAway) {
  // Start runs in this frame, which puts "subscribe" ahead of the first "init" in the recorded
  // calls.
  scene_.Engine().Frame();
  hint_.TryShow();
  hint_.TryShow();  // shown already: only Init again
  EXPECT_TRUE(hint_.IsActive());
  EXPECT_TRUE(bubble_.ActiveSelf());
  scene_.Engine().Seconds(0.2);
  EXPECT_FLOAT_EQ(BubbleScale(), 1);

  hint_.TryHide();
  EXPECT_FALSE(hint_.IsActive());
  // Halfway through the 0.12 s shrink; the bubble is switched off only when that completes, by
  // 0.16 s at the next check.
  scene_.Engine().Seconds(0.06);
  EXPECT_TRUE(bubble_.ActiveSelf());
  EXPECT_LT(BubbleScale(), 1);
  scene_.Engine().Seconds(0.1);
  EXPECT_FALSE(bubble_.ActiveSelf());
  EXPECT_FLOAT_EQ(BubbleScale(), 1);  // ready for the next show

  engine::Destroy(button_.GetGameObject());
  scene_.Engine().Frame();
  EXPECT_THAT(calls_, ElementsAre("subscribe", "init", "init", "unsubscribe"));
}

TEST_F(SmartHintButtonTest, AShowWhileTheBubbleShrinksPunchesItAndKeepsItShown) {
  hint_.TryShow();
  scene_.Engine().Seconds(0.2);
  hint_.TryHide();
  // Less than the 0.12 s shrink, so its tween is still active and TryShow takes the punch branch.
  scene_.Engine().Seconds(0.05);
  hint_.TryShow();
  EXPECT_FLOAT_EQ(BubbleScale(), 1);  // the punch starts from full size
  // Long past the moment when the shrink would have ended and switched the bubble off, had it kept
  // running.
  scene_.Engine().Seconds(0.6);
  EXPECT_TRUE(bubble_.ActiveSelf());
  EXPECT_NEAR(BubbleScale(), 1, 1e-4);
}

TEST_F(SmartHintButtonTest, TheMoveTweenIsRewoundOnShowAndHide) {
  engine::Vector3 start = bubble_.GetTransform().LocalPosition();
  hint_.moveTween = engine::TransformTweens::LocalMoveY(bubble_.GetTransform(), start.y + 20, 1).SetLoops(-1);
  // Lets the endless move carry the bubble away from its start, so that the rewind has something
  // to undo.
  scene_.Engine().Seconds(0.5);
  hint_.TryShow();
  EXPECT_FLOAT_EQ(bubble_.GetTransform().LocalPosition().y, start.y);
}

}  // namespace
}  // namespace Corvath::Ui
