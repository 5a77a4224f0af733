/*
 * Checks when a badge appears, when its animations start and how the limiter thins a group, using
 * a reminder whose condition is a plain flag and an animation that only counts its calls.
 * MakeBadge builds a button with a hidden child view and hands back pointers to the pieces a test
 * inspects. The tests then change the flag or hide a badge directly, and let engine time pass
 * around the delays.
 */
#include "game/Shared/Views/Reminders/Reminder.h"

#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"

namespace Game {
namespace {

// Counts its starts and stops.
class CountingAnimation final : public UIAnimationComponent {
 public:
  engine::Sequence StartAnimation() override {
    ++starts;
    return {};
  }
  void StopAnimation() override { ++stops; }
  int starts = 0;
  int stops = 0;
};

class TestReminder final : public Reminder {
 public:
  bool need = false;
  int refreshed = 0;

 protected:
  bool NeedToRemind() override { return need; }
  void OnReminderEnabled() override { ++refreshed; }
};

struct Badge {
  TestReminder* reminder = nullptr;
  CountingAnimation* animation = nullptr;
  engine::GameObject* view = nullptr;
};

class ReminderTest : public ::testing::Test {
 protected:
  Badge MakeBadge(bool need, float enableDelay = 0.5f) {
    engine::GameObject& button = engine::GameObject::Create("Button");
    engine::GameObject& view = engine::GameObject::Create("Badge");
    view.GetTransform().SetParent(&button.GetTransform());
    view.SetActive(false);
    auto& animation = button.AddComponent<CountingAnimation>();
    // OnEnable calls UpdateState, so the button stays inactive until the parts and the flag are
    // set; activating it below then evaluates them.
    button.SetActive(false);
    auto& reminder = button.AddComponent<TestReminder>();
    reminder.SetParts({.view = &view, .animations = {&animation}, .enableDelay = enableDelay});
    reminder.need = need;
    button.SetActive(true);
    return {&reminder, &animation, &view};
  }

  engine::testing::TestEngine engine_;
};

TEST_F(ReminderTest, AShownBadgeStartsItsAnimationsAfterTheDelayAndOnlyOnce) {
  Badge badge = MakeBadge(true);
  EXPECT_TRUE(badge.reminder->Enabled());
  EXPECT_TRUE(badge.view->ActiveSelf());
  EXPECT_EQ(badge.reminder->refreshed, 1);
  // The delay is 0.5 seconds: nothing has started at 0.4, and the animation starts before 0.6.
  engine_.Seconds(0.4);
  EXPECT_EQ(badge.animation->starts, 0);
  engine_.Seconds(0.2);
  EXPECT_EQ(badge.animation->starts, 1);

  badge.reminder->UpdateState();  // the condition still holds: nothing changes
  engine_.Seconds(1);
  EXPECT_EQ(badge.reminder->refreshed, 1);
  EXPECT_EQ(badge.animation->starts, 1);

  badge.reminder->need = false;
  badge.reminder->UpdateState();
  EXPECT_FALSE(badge.view->ActiveSelf());
  EXPECT_EQ(badge.animation->stops, 1);
  badge.reminder->need = true;
  badge.reminder->UpdateState();
  EXPECT_EQ(badge.reminder->refreshed, 2);
  engine_.Seconds(0.4);
  EXPECT_EQ(badge.animation->starts, 1);
  engine_.Seconds(0.2);
  EXPECT_EQ(badge.animation->starts, 2);  // anew after the delay
}

TEST_F(ReminderTest, ABadgeHiddenBeforeItsDelayNeverStartsItsAnimations) {
  Badge badge = MakeBadge(true);
  // Hides the badge while its 0.5-second delayed start is still pending; need stays true, but
  // nothing asks for it again.
  badge.reminder->DisableReminder();
  engine_.Seconds(1);
  EXPECT_EQ(badge.animation->starts, 0);
  EXPECT_FALSE(badge.view->ActiveSelf());
}

TEST_F(ReminderTest, TheLimiterKeepsTheFirstShownBadgeAtItsCheckOnly) {
  Badge first = MakeBadge(false);
  Badge second = MakeBadge(true);
  Badge third = MakeBadge(true);
  engine::GameObject& group = engine::GameObject::Create("Group");
  auto& limiter = group.AddComponent<SingleReminderLimiter>();
  // The list and the delay are set before the first frame, as the limiter's Start reads the delay.
  limiter.SetReminders({first.reminder, second.reminder, third.reminder}, 0.3f);
  // The check falls at about 0.3 seconds, between the looks at 0.2 and 0.4; until then both needed
  // badges remain shown.
  engine_.Seconds(0.2);
  EXPECT_TRUE(third.reminder->Enabled());
  engine_.Seconds(0.2);
  // The first was never shown, so it does not use up the one place and the second is kept.
  EXPECT_FALSE(first.reminder->Enabled());
  EXPECT_TRUE(second.reminder->Enabled());
  EXPECT_FALSE(third.reminder->Enabled());
  EXPECT_FALSE(third.view->ActiveSelf());

  first.reminder->need = true;  // after the check: not limited
  first.reminder->UpdateState();
  engine_.Seconds(1);
  EXPECT_TRUE(first.reminder->Enabled());
  EXPECT_TRUE(second.reminder->Enabled());
}

}  // namespace
}  // namespace Game
