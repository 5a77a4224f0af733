/*
 * Runs the tool components in a test engine whose frames last 0.1 s, so a frame count stands for a
 * time. Each test adds a component to the fixture's object or to one of its own, steps frames and
 * compares the transform with what the component should have made of it. The last test covers the
 * recursive layer change and steps no frames itself.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "engine/world/BoxCollider.h"
#include "framework/Shared/Tools/Bump.h"
#include "framework/Shared/Tools/SceneObjectExtensions.h"
#include "framework/Shared/Tools/TransformMovementProjection.h"
#include "framework/Shared/Tools/WanderAround.h"

namespace Corvath::Tools {
namespace {

// Frames of a tenth of a second.
class ToolsComponentsTest : public ::testing::Test {
 protected:
  ToolsComponentsTest() { engine_.Frame(); }

  // Members initialise in declaration order, so the engine exists before Create runs for the
  // object below.
  engine::testing::TestEngine engine_{0.1};
  engine::GameObject& object_ = engine::GameObject::Create("Thing");
};

TEST_F(ToolsComponentsTest, BumpPulsesWhileEnabledAndSnapsBackToOneWhenDisabled) {
  Bump& bump = object_.AddComponent<Bump>();
  bump.ease = engine::Ease::Linear;
  bump.Tween();  // the enable already started it; again with the linear ease
  // Seven frames are 0.7 s, where the linear pulse is expected at its peak of 1.1.
  engine_.Frames(7);
  EXPECT_NEAR(object_.GetTransform().LocalScale().x, 1.1f, 1e-4);
  engine_.Frames(3);
  EXPECT_LT(object_.GetTransform().LocalScale().x, 1.1f);  // on its way back

  bump.SetEnabled(false);
  EXPECT_EQ(object_.GetTransform().LocalScale(), engine::Vector3::One());
  // More frames after the disable show that no leftover tween moves the scale again.
  engine_.Frames(3);
  EXPECT_EQ(object_.GetTransform().LocalScale(), engine::Vector3::One());
}

TEST_F(ToolsComponentsTest, AManualBumpWaitsToBeStarted) {
  engine::GameObject& other = engine::GameObject::Create("Manual");
  // Inactive before the component is added, so that `manualSwitch` is already set when activation
  // first enables the bump.
  other.SetActive(false);
  Bump& bump = other.AddComponent<Bump>();
  bump.manualSwitch = true;
  other.SetActive(true);
  engine_.Frames(3);
  EXPECT_EQ(other.GetTransform().LocalScale(), engine::Vector3::One());
}

TEST_F(ToolsComponentsTest, WanderingStaysWithinItsAmplitudeAndFollowsAMoveFromElsewhere) {
  object_.GetTransform().SetLocalPosition({1, 2, 3});
  WanderAround& wander = object_.AddComponent<WanderAround>();
  wander.StartWandering();
  // The centre of the wander, which is the set position less the noise at that moment, so not
  // exactly (1, 2, 3).
  const engine::Vector3 origin = wander.OriginalPosition();
  for (int frame = 0; frame < 50; ++frame) {
    engine_.Frame();
    const engine::Vector3 offset = object_.GetTransform().LocalPosition() - origin;
    // The default amplitude is 0.2 per axis; the small extra allows for float rounding.
    ASSERT_LE(std::abs(offset.x), 0.2f + 1e-5f);
    ASSERT_LE(std::abs(offset.y), 0.2f + 1e-5f);
    ASSERT_LE(std::abs(offset.z), 0.2f + 1e-5f);
  }

  object_.GetTransform().SetLocalPosition({10, 0, 0});
  engine_.Frame();
  // LateUpdate notices the move and takes the current noise off the new place before adding it
  // back, so this frame leaves x at about 10.
  EXPECT_NEAR(object_.GetTransform().LocalPosition().x, 10, 0.05);  // wanders on around the new place
  wander.StopWandering();
  const engine::Vector3 stopped = object_.GetTransform().LocalPosition();
  engine_.Frames(5);
  EXPECT_EQ(object_.GetTransform().LocalPosition(), stopped);
}

TEST_F(ToolsComponentsTest, TheProjectionMovesMostOfTheWayToTheTrackedDepthOnTheAxis) {
  object_.GetTransform().SetPosition({10, 10, 0});
  engine::GameObject& tracked = engine::GameObject::Create("Tracked");
  tracked.GetTransform().SetPosition({5, 5, 20});
  TransformMovementProjection& projection = object_.AddComponent<TransformMovementProjection>();
  projection.trackedTransform = engine::MakeWeak(&tracked.GetTransform());
  // One frame only, because each further Update would cover the same fraction of what is left.
  engine_.Frame();
  // cos(0.7 * pi) is about -0.588, so the fraction is 1.588 / 2, about 0.794.
  const float fraction = (1 - std::cos(3.14159265f * 0.7f)) / 2;
  EXPECT_NEAR(fraction, 0.794f, 1e-3);
  const engine::Vector3 moved = object_.GetTransform().Position();
  // The target is (0, 0, 20); the tracked x and y of 5 play no part. So x goes from 10 to about
  // 2.06 and z from 0 to about 15.88.
  EXPECT_NEAR(moved.x, 10 * (1 - fraction), 1e-4);
  EXPECT_NEAR(moved.z, 20 * fraction, 1e-4);
}

TEST_F(ToolsComponentsTest, ALayerChangeReachesEveryColliderBelowInactiveOnesToo) {
  engine::GameObject& child = engine::GameObject::Create("Child", &object_.GetTransform());
  // An inactive child would be missed by a search limited to active objects.
  child.SetActive(false);
  auto& own = object_.AddComponent<engine::BoxCollider>();
  auto& below = child.AddComponent<engine::BoxCollider>();
  TransformExtensions::ChangeLayerRecursive(object_.GetTransform(), 8);
  EXPECT_EQ(own.Layer(), 8);
  EXPECT_EQ(below.Layer(), 8);
}

}  // namespace
}  // namespace Corvath::Tools
