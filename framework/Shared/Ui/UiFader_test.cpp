/*
 * Runs the faders and tween helpers on an engine whose frames the tests step by hand, so a
 * duration is measured by counting frames. Most tests start a transition with a callback that sets
 * a flag or counts, advance the engine, and then compare position, scale, alpha or active state
 * with the values expected at rest. Measured durations may be off by 0.05 s, about three frames,
 * because completion is seen at frame boundaries.
 */
#include "framework/Shared/Ui/UiFader.h"

#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Animator.h"
#include "engine/world/AnimatorController.h"
#include "framework/Shared/Ui/BumpCrossFader.h"
#include "framework/Shared/Ui/CloudsFader.h"
#include "framework/Shared/Ui/SlideFader.h"
#include "framework/Shared/Ui/UiTweenExtensions.h"

namespace Corvath::Ui {
namespace {

// Each fader on the manual clock: when its transition reports completion, and where it leaves the object.
class UiFaderTest : public ::testing::Test {
 protected:
  engine::GameObject& Object() {
    engine::GameObject& object = engine::RectTransform::CreateObject("Window");
    // The rest position differs on x and y and is not the origin, so a slide along the wrong axis
    // or a reset to zero shows up in the checks.
    object.GetTransform().SetLocalPosition({100, 200, 0});
    return object;
  }
  // Seconds of frames until `done`; negative when it never happened within `limit`.
  double SecondsUntil(const bool& done, double limit = 3) {
    // `done` refers to a flag that a callback sets while a frame runs, so it is read again before
    // each step. A frame counts as 1/60 s: a 0.5 s transition returns after about 30 frames, and a
    // flag that is already set gives 0.
    double elapsed = 0;
    while (!done && elapsed < limit) {
      engine_.Frame();
      elapsed += 1.0 / 60;
    }
    return done ? elapsed : -1;
  }

  engine::testing::TestEngine engine_;
};

TEST_F(UiFaderTest, TheDefaultFaderFinishesInsideTheCall) {
  auto& fader = Object().AddComponent<DefaultFader>();
  int finished = 0;
  fader.FadeIn([&] { ++finished; });
  fader.FadeOut([&] { ++finished; });
  // An empty callback must be accepted, and the count stays at 2 because this call has nobody to
  // report to.
  fader.FadeIn();
  EXPECT_EQ(finished, 2);
}

TEST_F(UiFaderTest, SlidingFadersFinishAfterTheirDurationAndPutTheObjectBack) {
  for (int axis : {0, 1}) {
    engine::GameObject& object = Object();
    SlideFader& fader = axis == 0 ? static_cast<SlideFader&>(object.AddComponent<RightLeftFader>())
                                  : static_cast<SlideFader&>(object.AddComponent<BottomUpFader>());
    // Set before waking in a template; here the sign is already turned, so set the turned value.
    fader.SetDelta(-300);
    fader.SetDuration(0.5f);
    bool in = false;
    fader.FadeIn([&] { in = true; });
    const engine::Vector3 start = object.GetTransform().LocalPosition();
    // The fade-in jumps to its offset start inside the call, before a frame has run: x is 100 -
    // 300 = -200 for the first axis, y is 200 - 300 = -100 for the second.
    EXPECT_FLOAT_EQ(axis == 0 ? start.x : start.y, (axis == 0 ? 100.f : 200.f) - 300);
    EXPECT_NEAR(SecondsUntil(in), 0.5, 0.05) << axis;
    EXPECT_EQ(object.GetTransform().LocalPosition(), (engine::Vector3{100, 200, 0})) << axis;

    bool out = false;
    fader.FadeOut([&] { out = true; });
    engine_.Seconds(0.25);
    EXPECT_NE(object.GetTransform().LocalPosition(), (engine::Vector3{100, 200, 0})) << "moving meanwhile";
    // A quarter second of the 0.5 s has already been stepped above, so only 0.25 s is left to
    // measure.
    EXPECT_NEAR(SecondsUntil(out), 0.25, 0.05) << axis;
    EXPECT_EQ(object.GetTransform().LocalPosition(), (engine::Vector3{100, 200, 0})) << "back where it stood";
  }
}

TEST_F(UiFaderTest, ANewTransitionStopsTheRunningOneAndStartsFromRest) {
  // Kinds 0 and 1 slide, kind 2 bumps the scale. Each transition is cut off after 0.1 s or less,
  // before it can end, and only the last one is allowed to finish.
  for (int kind : {0, 1, 2}) {
    engine::GameObject& object = Object();
    UiFader* fader = nullptr;
    if (kind == 2) {
      fader = &object.AddComponent<BumpCrossFader>();
    } else {
      auto& slide = kind == 0 ? static_cast<SlideFader&>(object.AddComponent<RightLeftFader>())
                              : static_cast<SlideFader&>(object.AddComponent<BottomUpFader>());
      slide.SetDelta(-300);
      slide.SetDuration(0.5f);
      fader = &slide;
    }
    int outs = 0;
    int ins = 0;
    fader->FadeOut([&] { ++outs; });
    engine_.Seconds(0.1);
    fader->FadeIn([&] { ++ins; });
    engine_.Seconds(0.1);
    fader->FadeOut([&] { ++outs; });
    engine_.Seconds(0.05);
    bool in = false;
    fader->FadeIn([&] { in = true; });
    // More than 0 rules out both failures at once: -1 means the last fade-in never reported, 0
    // that it reported inside the call.
    EXPECT_GT(SecondsUntil(in), 0) << kind;
    // A further second gives a stopped transition time to report late, which would raise the
    // counts checked next.
    engine_.Seconds(1);
    EXPECT_EQ(outs, 0) << kind;
    EXPECT_EQ(ins, 0) << kind;
    EXPECT_EQ(object.GetTransform().LocalPosition(), (engine::Vector3{100, 200, 0})) << kind;
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 1.0f) << kind;
    // Only some faders work on a CanvasGroup, so alpha is checked where there is one.
    if (auto* group = object.GetComponent<engine::CanvasGroup>()) {
      EXPECT_FLOAT_EQ(group->Alpha(), 1) << kind;
    }
    // A fade-out that was stopped but still completed could have left the object inactive.
    EXPECT_TRUE(object.ActiveSelf()) << kind;
  }
}

TEST_F(UiFaderTest, AZeroDeltaStillTakesTheDuration) {
  auto& fader = Object().AddComponent<BottomUpFader>();
  fader.SetDuration(0.3f);
  bool in = false;
  fader.FadeIn([&] { in = true; });
  // With no distance to cover the slide must still wait its 0.3 s; finishing early would make the
  // window count as open too soon.
  EXPECT_NEAR(SecondsUntil(in), 0.3, 0.05);
}

TEST_F(UiFaderTest, BumpCrossFinishesWithItsScaleTweenAndNeverForAGoingObject) {
  engine::GameObject& object = Object();
  auto& fader = object.AddComponent<BumpCrossFader>();
  // The test adds no CanvasGroup itself, so the group must come with the fader.
  ASSERT_NE(object.GetComponent<engine::CanvasGroup>(), nullptr);
  bool in = false;
  fader.FadeIn([&] { in = true; });
  EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 0.8f);
  EXPECT_NEAR(SecondsUntil(in), 0.2, 0.05);
  EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 1.0f);

  bool out = false;
  fader.FadeOut([&] { out = true; });
  EXPECT_NEAR(SecondsUntil(out), BumpCrossFader::FadeOutSeconds, 0.05);
  EXPECT_TRUE(object.ActiveSelf());  // the fade's own deactivation was replaced

  bool reported = false;
  engine::Destroy(object);
  fader.FadeOut([&] { reported = true; });
  // SecondsUntil gives -1 when the flag is still unset after its limit, here 1 s, so a negative
  // result means the callback did not run.
  EXPECT_LT(SecondsUntil(reported, 1), 0);
}

TEST_F(UiFaderTest, CloudsFaderIsInstantWithoutCloudsAndWaitsRealTimeWithThem) {
  // This part has to come before the clouds object is created, since it checks the case where
  // there are none to wait for.
  auto& bare = Object().AddComponent<CloudsFader>();
  bool instant = false;
  bare.FadeIn([&] { instant = true; });
  EXPECT_TRUE(instant);

  engine::GameObject& cloudsObject = engine::GameObject::Create("Clouds");
  auto& animator = cloudsObject.AddComponent<engine::Animator>();
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters.push_back({"CloudTransitionFX"});
  controller->states.push_back({.name = "Idle", .clip = "", .speed = 1, .transitions = {}});
  animator.SetController(controller);
  auto& clouds = cloudsObject.AddComponent<CloudsTransition>();
  (void)clouds;
  engine::GameObject& window = Object();
  auto& fader = window.AddComponent<CloudsFader>();
  fader.SetDuration(1);
  engine_.Get().SetTimeScale(0);  // real time, not game time
  bool in = false;
  fader.FadeIn([&] { in = true; });
  // The window stays inactive while the clouds' animator parameter is on; both are turned round by
  // the time the fade-in reports.
  EXPECT_FALSE(window.ActiveSelf());
  EXPECT_TRUE(animator.GetBool("CloudTransitionFX"));
  EXPECT_NEAR(SecondsUntil(in), 1.0, 0.05);
  EXPECT_TRUE(window.ActiveSelf());
  EXPECT_FALSE(animator.GetBool("CloudTransitionFX"));
}

TEST_F(UiFaderTest, APunchStartsOverFromItsScale) {
  engine::GameObject& object = Object();
  UiTweenExtensions::Punch(object.GetTransform(), 1, 0.3f, 0.5f);
  engine_.Seconds(0.1);
  UiTweenExtensions::Punch(object.GetTransform(), 1, 0.3f, 0.5f);
  // The second punch comes 0.1 s into the first, when the scale may be anywhere in its swing, yet
  // it must begin at exactly 1 and not build on the distorted value.
  EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 1.0f);
  bool done = false;
  auto tween = UiTweenExtensions::Punch(object.GetTransform(), 2, 0.3f, 0.5f).OnComplete([&] { done = true; });
  (void)tween;
  EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 2.0f);
  EXPECT_NEAR(SecondsUntil(done), 0.5, 0.05);
  EXPECT_NEAR(object.GetTransform().LocalScale().x, 2.0f, 1e-3);
}

TEST_F(UiFaderTest, FadingAGroupOutDeactivatesItsObject) {
  engine::GameObject& object = Object();
  auto& group = object.AddComponent<engine::CanvasGroup>();
  group.SetAlpha(0.3f);
  bool done = false;
  UiTweenExtensions::FadeIn(group, 0.1f).OnComplete([&] { done = true; });
  // The alpha of 0.3 set beforehand is discarded: the fade-in starts from 0 at once.
  EXPECT_FLOAT_EQ(group.Alpha(), 0);
  SecondsUntil(done);
  EXPECT_FLOAT_EQ(group.Alpha(), 1);
  group.SetAlpha(0.5f);
  UiTweenExtensions::FadeOut(group, 0.1f);
  engine_.Frame();
  EXPECT_GT(group.Alpha(), 0.5f);  // from 1, not from where it was
  // Twice the fade's 0.1 s, so its completion, which deactivates the object, has run by the check.
  engine_.Seconds(0.2);
  EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace
}  // namespace Corvath::Ui
