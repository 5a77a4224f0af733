/*
 * Runs the bump alone and then behind a reminded button, stepping a test engine in 0.01-second
 * frames and reading the object's scale. The first fixture creates the object with its bump; the
 * second derives from it and adds a button, a signal bus and a counter of click signals. One loop
 * lasts 0.2 up, 0.2 down and 0.5 of pause, 0.9 seconds in all, and the waits in the tests are
 * measured against that cycle.
 */
#include "game/Shared/Views/Reminders/RemindedButton.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/Reminders/BumpAnimation.h"

namespace Game {
namespace {

constexpr float kDuration = 0.2f;
constexpr float kDelay = 0.5f;

class BumpTest : public ::testing::Test {
 protected:
  BumpTest() {
    bump = &object.AddComponent<BumpAnimation>();
    bump->SetTiming({.scaleCoefficient = 1.5f, .duration = kDuration, .ease = engine::Ease::Linear, .delay = kDelay});
    engine_.Frame();
  }

  float Scale() const { return object.GetTransform().LocalScale().x; }
  // The largest scale seen over the next seconds: frame boundaries do not fall on the tweens' ends.
  float Peak(double seconds) {
    float peak = 0;
    for (int i = 0; i < static_cast<int>(seconds * 100); ++i) {
      engine_.Frame();
      peak = std::max(peak, Scale());
    }
    return peak;
  }

  engine::testing::TestEngine engine_{0.01};
  engine::GameObject& object = engine::GameObject::Create("Button");
  BumpAnimation* bump = nullptr;
};

TEST_F(BumpTest, LoopsUpDownAndPauseUntilStoppedThenShrinksBackToOne) {
  bump->StartAnimation();
  EXPECT_NEAR(Peak(kDuration + 0.05), 1.5f, 0.001f);
  // Now at 0.45 seconds: the way down ended at 0.4 and the pause runs until 0.9, so the next 0.4
  // seconds stay at scale 1.
  engine_.Seconds(kDuration);
  EXPECT_NEAR(Scale(), 1.0f, 0.001f);
  EXPECT_NEAR(Peak(kDelay - 0.1), 1.0f, 0.001f);  // the pause
  EXPECT_NEAR(Peak(kDuration + 0.15), 1.5f, 0.001f);  // the second loop

  bump->StopAnimation();
  engine_.Seconds(kDuration + 0.05);
  EXPECT_NEAR(Scale(), 1.0f, 0.001f);
  engine_.Seconds(2);
  EXPECT_NEAR(Scale(), 1.0f, 0.001f);  // no loop left running
}

TEST_F(BumpTest, ARestartMidBumpGrowsFromTheScaleReachedAndOnceBumpsOneTimeOnly) {
  bump->StartAnimation();
  // Halfway up, the scale is about 1 + 0.5 / 2 = 1.25, so the restarted bump peaks near 1.25 * 1.5
  // = 1.875 instead of 1.5.
  engine_.Seconds(kDuration / 2);
  const float reached = Scale();
  ASSERT_GT(reached, 1.1f);
  bump->StartAnimation();
  EXPECT_NEAR(Peak(kDuration + 0.05), reached * 1.5f, 0.001f);
  bump->StopAnimation();
  engine_.Seconds(kDuration + 0.05);

  bump->AnimateOnce();
  EXPECT_NEAR(Peak(kDuration + 0.05), 1.5f, 0.001f);
  engine_.Seconds(kDuration);
  // Watches from 0.45 to 1.15 seconds; a looping bump would peak again at 1.1.
  EXPECT_NEAR(Peak(kDelay + kDuration), 1.0f, 0.001f);
}

class RemindedButtonTest : public BumpTest {
 protected:
  RemindedButtonTest() {
    signals->DeclareSignal<Remind>();
    signals->DeclareSignal<StopRemind>();
    signals->DeclareSignal<GameStatusChanged>();
    signals->DeclareSignal<RemindedButtonClicked>();
    clicks = std::make_shared<int>(0);
    // The handler holds the counter by shared pointer, so it needs nothing from the fixture
    // itself.
    clicked = signals->Subscribe<RemindedButtonClicked>([count = clicks] { ++*count; });
    button = &object.AddComponent<engine::Button>();
    reminded = &object.AddComponent<RemindedButton>();
    reminded->Inject(signals);
    reminded->SetParts(button, bump);
    // Start subscribes to the bus in this frame, so the injection and the parts must come before
    // it.
    engine_.Frame();
  }

  std::shared_ptr<engine::SignalBus> signals = std::make_shared<engine::SignalBus>();
  std::shared_ptr<int> clicks;
  engine::Subscription clicked;
  engine::Button* button = nullptr;
  RemindedButton* reminded = nullptr;
};

TEST_F(RemindedButtonTest, RemindBumpsAndAPressStopsItAndFiresClickedOnce) {
  signals->Fire<Remind>();
  EXPECT_TRUE(reminded->IsReminded());
  EXPECT_TRUE(reminded->IsBumping());
  engine_.Seconds(kDuration);
  EXPECT_GT(Scale(), 1.4f);

  button->OnClick().Invoke();
  EXPECT_EQ(*clicks, 1);
  EXPECT_FALSE(reminded->IsReminded());
  EXPECT_FALSE(reminded->IsBumping());
  // These 0.9 seconds equal a whole loop: a bump still running would be back near its peak of 1.5,
  // not at 1.
  engine_.Seconds(kDuration + kDelay + kDuration);
  EXPECT_NEAR(Scale(), 1.0f, 0.001f);
  EXPECT_EQ(*clicks, 1);
}

TEST_F(RemindedButtonTest, StopRemindAndAStatusChangeStopTheBumpButKeepTheFlags) {
  // The unary plus turns each captureless lambda into a function pointer, giving the list the one
  // element type it needs.
  for (const auto& stop : {+[](engine::SignalBus& s) { s.Fire<StopRemind>(); },
                           +[](engine::SignalBus& s) { s.Fire<GameStatusChanged>(); }}) {
    signals->Fire<Remind>();
    engine_.Seconds(kDuration);
    stop(*signals);
    engine_.Seconds(kDuration + kDelay + kDuration);
    EXPECT_NEAR(Scale(), 1.0f, 0.001f);
    EXPECT_TRUE(reminded->IsReminded());
    EXPECT_TRUE(reminded->IsBumping());
  }
  EXPECT_EQ(*clicks, 0);
}

TEST_F(RemindedButtonTest, ADestroyedButtonNoLongerListens) {
  signals->Fire<Remind>();
  engine::Destroy(object);
  engine_.Frame();
  signals->Fire<Remind>();
  signals->Fire<StopRemind>();
  engine_.Frames(3);
  EXPECT_EQ(*clicks, 0);
}

}  // namespace
}  // namespace Game
