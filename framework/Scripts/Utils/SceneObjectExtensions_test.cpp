/*
 * Exercises the component look-ups and the periodic routine inside a test engine whose time moves
 * only when a test advances it.
 */
#include "framework/Scripts/Utils/SceneObjectExtensions.h"

#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/loop/Time.h"

namespace Corvath::Utils {
namespace {

class Marker final : public engine::Component {};

TEST(SceneObjectExtensionsTest, AddOrGetComponentReusesTheExistingOne) {
  engine::testing::TestEngine engine;
  auto& object = engine::GameObject::Create("holder");
  Marker& first = SceneObjectExtensions::AddOrGetComponent<Marker>(object);
  EXPECT_EQ(&SceneObjectExtensions::AddOrGetComponent<Marker>(object), &first);
  EXPECT_TRUE(SceneObjectExtensions::HasComponent<Marker>(object));
  auto& child = SceneObjectExtensions::AddChild(object, "child");
  EXPECT_TRUE(SceneObjectExtensions::HasComponentInParent<Marker>(child));
  // The marker sits on the parent alone, so the upward search finds it while the child's own
  // look-up does not.
  EXPECT_TRUE(SceneObjectExtensions::HasNotComponent<Marker>(child));
}

TEST(SceneObjectExtensionsTest, PeriodicActionRunsAtOnceThenEveryDelayWhileTheObjectLives) {
  engine::testing::TestEngine engine(0.1);
  auto& object = engine::GameObject::Create("holder");
  auto& marker = object.AddComponent<Marker>();
  int runs = 0;
  SceneObjectExtensions::ExecutePeriodically(marker, 1.0f, [&] { ++runs; });
  engine.Frame();
  EXPECT_EQ(runs, 1);
  // One run has happened already; the waits of 1 second end twice within 2.05 seconds, which makes
  // three. The extra 0.05 keeps the check off the exact boundary.
  engine.Seconds(2.05);
  EXPECT_EQ(runs, 3);
  engine::Destroy(object);
  // A routine that outlived its object would add two more runs in this time.
  engine.Seconds(2.0);
  EXPECT_EQ(runs, 3);
}

}  // namespace
}  // namespace Corvath::Utils
