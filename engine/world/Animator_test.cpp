/*
 * Runs an Animator over a small object tree and checks the poses, state changes and clip-ended
 * calls that result. The fixture builds the tree and loads kController; most steps then call
 * Advance directly, so the expected values follow exactly from the clip keys. One test lets the
 * engine run frames instead, to cover Update and the speed factor. The last test needs no objects
 * and checks only that bad JSON is refused.
 */
#include "engine/world/Animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// A lid that opens on a bool and pulses on a trigger, then settles open.
const char* const kController = R"({
  "parameters": [{"name": "Open", "type": "bool"}, {"name": "Toggle", "type": "trigger"}],
  "clips": [
    {"name": "Close", "tracks": [{"path": "Lid", "property": "localScale.y",
                                  "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 0}]}]},
    {"name": "Open", "tracks": [{"path": "Lid", "property": "localScale.y",
                                 "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}]},
                                {"path": "Lid/Glow", "property": "active",
                                 "keys": [{"time": 0, "value": 0}, {"time": 0.4, "value": 1}]}]},
    {"name": "Pulse", "length": 0.2, "tracks": [{"property": "SpriteRenderer.color.a",
                                                 "keys": [{"time": 0, "value": 1}, {"time": 0.2, "value": 0.5}]}]}
  ],
  "states": [
    {"name": "Closed", "clip": "Close",
     "transitions": [{"to": "Opened", "conditions": [{"parameter": "Open", "mode": "if"}]}]},
    {"name": "Opened", "clip": "Open",
     "transitions": [{"to": "Closed", "conditions": [{"parameter": "Open", "mode": "ifNot"}]}]},
    {"name": "Pulse", "clip": "Pulse", "transitions": [{"to": "Opened"}]}
  ],
  "anyState": [{"to": "Pulse", "conditions": [{"parameter": "Toggle"}]}]
})";

class AnimatorTest : public ::testing::Test {
 protected:
  // The names and nesting matter: the tracks address "Lid" and "Lid/Glow" from the animator's
  // object, and the Pulse track, having no path, addresses the sprite on the box itself.
  AnimatorTest() {
    GameObject& box = GameObject::Create("Box");
    sprite = &box.AddComponent<SpriteRenderer>();
    lid = &GameObject::Create("Lid", &box.GetTransform()).GetTransform();
    glow = &GameObject::Create("Glow", lid);
    animator = &box.AddComponent<Animator>();
    animator->SetController(
        std::make_shared<AnimatorController>(nlohmann::json::parse(kController).get<AnimatorController>()));
    animator->OnClipEnded([this](const std::string& state) { ended.push_back(state); });
  }

  float LidHeight() const { return lid->LocalScale().y; }

  // Constructed before the constructor body runs, so it exists when the objects are created. The
  // pointers below do not own what they point to.
  testing::TestEngine engine;
  SpriteRenderer* sprite = nullptr;
  Transform* lid = nullptr;
  GameObject* glow = nullptr;
  Animator* animator = nullptr;
  std::vector<std::string> ended;
};

TEST_F(AnimatorTest, BoolParametersDriveTransitionsAndClipsMoveTheirTargets) {
  EXPECT_EQ(animator->CurrentStateName(), "Closed");
  // Half of the 0.5 s clip, which runs from 1 to 0, so the lid stands at 0.5.
  animator->Advance(0.25f);
  EXPECT_FLOAT_EQ(LidHeight(), 0.5f);
  animator->Advance(0.5f);
  EXPECT_FLOAT_EQ(LidHeight(), 0);  // held at the end
  // 0.75 s in the state over a 0.5 s clip gives 1.5; the end was passed once, so one call is
  // expected.
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.5f);
  EXPECT_THAT(ended, ElementsAre("Closed"));

  animator->SetBool("Open", true);
  EXPECT_TRUE(animator->GetBool("Open"));
  // This step takes the transition, and the new state begins at time 0. The next 0.4 s therefore
  // gives a height of 0.4 / 0.5 = 0.8 and just reaches the glow's key at 0.4.
  animator->Advance(0.1f);
  EXPECT_EQ(animator->CurrentStateName(), "Opened");
  EXPECT_FALSE(glow->ActiveSelf());
  animator->Advance(0.4f);
  EXPECT_FLOAT_EQ(LidHeight(), 0.8f);
  EXPECT_TRUE(glow->ActiveSelf());

  animator->SetBool("Open", false);
  animator->Advance(0.1f);
  EXPECT_EQ(animator->CurrentStateName(), "Closed");
}

TEST_F(AnimatorTest, TriggersAreConsumedByTheTransitionThatUsesThem) {
  // Setting and resetting before a step leaves nothing for the any-state transition to see.
  animator->SetTrigger("Toggle");
  animator->ResetTrigger("Toggle");
  animator->Advance(0.1f);
  EXPECT_EQ(animator->CurrentStateName(), "Closed");

  animator->SetTrigger("Toggle");
  animator->Advance(0.1f);
  EXPECT_EQ(animator->CurrentStateName(), "Pulse");
  // 0.1 s into the 0.2 s clip is halfway from 1 to 0.5, hence an alpha of 0.75.
  animator->Advance(0.1f);
  EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.75f);
  animator->Advance(0.15f);  // past the end: the condition-free transition waits for it
  EXPECT_EQ(animator->CurrentStateName(), "Opened");
  // A trigger still set would send the any-state transition back to Pulse here.
  animator->Advance(0.1f);
  EXPECT_NE(animator->CurrentStateName(), "Pulse");  // the trigger was used up
  EXPECT_THAT(ended, ElementsAre("Pulse"));
}

TEST_F(AnimatorTest, PlayJumpsAndAppliesAtOnceAndFramesAdvanceWithSpeed) {
  // Time 1 is the end of the clip, so the lid is fully up and the glow on without any Advance.
  animator->Play("Opened", 1);
  EXPECT_FLOAT_EQ(LidHeight(), 1);
  EXPECT_TRUE(glow->ActiveSelf());

  animator->Play("Closed");
  animator->SetSpeed(2);
  // At speed 2, an error of 0.01 s in frame time moves the lid by 0.04, so the tolerance covers
  // about 0.0175 s.
  engine.Seconds(0.125);
  EXPECT_NEAR(LidHeight(), 0.5f, 0.07f);  // a quarter second of clip in an eighth, give or take a frame
}

// The cases are an unknown clip, target state, condition parameter and parameter type. The first
// three fail in the final validation, the last while the parameter is being read.
TEST(AnimatorControllerTest, RejectsReferencesToWhatDoesNotExist) {
  const char* const broken[] = {
      R"({"states": [{"name": "A", "clip": "Missing"}]})",
      R"({"states": [{"name": "A", "transitions": [{"to": "B"}]}]})",
      R"({"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "P"}]}]}]})",
      R"({"parameters": [{"name": "P", "type": "float"}], "states": [{"name": "A"}]})",
  };
  for (const char* text : broken) {
    EXPECT_THROW(nlohmann::json::parse(text).get<AnimatorController>(), std::invalid_argument) << text;
  }
}

}  // namespace
}  // namespace engine
