/*
 * Checks the physics queries against a row of unit shapes along the z axis, seen from a ray at the
 * origin. The fixture leaves one object inactive and one collider disabled, so each query also
 * shows that these are passed over. Tables of cases vary mask, reach and radius around the exact
 * limits, and further shapes test rotation, scale and an offset centre.
 */
#include "engine/world/Physics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/SphereCollider.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

template <class TCollider>
TCollider& Place(const char* name, Vector3 position, int layer = 0) {
  GameObject& object = GameObject::Create(name);
  object.GetTransform().SetPosition(position);
  auto& collider = object.AddComponent<TCollider>();
  collider.SetLayer(layer);
  return collider;
}

// Keeps the order of the query's result, so the assertions on names check ordering as well.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
  std::vector<std::string> names;
  for (const RaycastHit& hit : hits) names.push_back(hit.collider->GetGameObject().Name());
  return names;
}

std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
  std::vector<std::string> names;
  for (const Collider* collider : colliders) names.push_back(collider->GetGameObject().Name());
  return names;
}

// Unit boxes (and a sphere) along the +z axis; C's object is inactive and D's collider disabled.
class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() {
    // Unit boxes reach 0.5 to either side, so the ray enters A at 4.5 and B at 9.5. B alone is on
    // layer 3.
    Place<BoxCollider>("A", {0, 0, 5});
    Place<BoxCollider>("B", {0, 0, 10}, 3);
    c = &Place<BoxCollider>("C", {0, 0, 15});
    c->GetGameObject().SetActive(false);
    d = &Place<BoxCollider>("D", {0, 0, 20});
    d->SetEnabled(false);
    Place<SphereCollider>("E", {0, 0, 25});
  }

  testing::TestEngine engine;
  const Ray ray{{0, 0, 0}, {0, 0, 1}};
  BoxCollider* c = nullptr;
  BoxCollider* d = nullptr;
};

TEST_F(PhysicsTest, RaycastTakesTheNearestColliderWithinReachOnTheMaskedLayers) {
  struct Case {
    std::uint32_t mask;
    float maxDistance;
    const char* expected;  // null: no hit
  };
  // Masking out A uncovers B behind it, which shows that filtered colliders do not block the ray.
  // A reach of 9 falls short of B's face at 9.5, and no collider is on layer 7.
  const Case cases[] = {
      {Physics::kAllLayers, Physics::kInfinity, "A"},
      {Physics::LayerMask(3), Physics::kInfinity, "B"},
      {Physics::LayerMask(0) | Physics::LayerMask(3), 100, "A"},
      {Physics::LayerMask(0), 4.5f, "A"},  // the entry point at exactly the reach counts
      {Physics::LayerMask(0), 4.4f, nullptr},
      {Physics::LayerMask(7), Physics::kInfinity, nullptr},
      {Physics::LayerMask(3), 9, nullptr},
  };
  for (const Case& test : cases) {
    auto hit = Physics::Raycast(ray, test.maxDistance, test.mask);
    // Names the row in a failure message, as all rows share the same assertions.
    SCOPED_TRACE(::testing::Message() << "mask " << test.mask << " reach " << test.maxDistance);
    if (test.expected == nullptr) {
      EXPECT_FALSE(hit.has_value());
    } else {
      ASSERT_TRUE(hit.has_value());
      EXPECT_EQ(hit->collider->GetGameObject().Name(), test.expected);
    }
  }
  auto hit = Physics::Raycast(ray);
  ASSERT_TRUE(hit.has_value());
  EXPECT_FLOAT_EQ(hit->distance, 4.5f);
  EXPECT_TRUE(ApproximatelyEqual(hit->point, {0, 0, 4.5f}));
  // The normal points back against the ray, out of the face it entered.
  EXPECT_TRUE(ApproximatelyEqual(hit->normal, {0, 0, -1}));
}

TEST_F(PhysicsTest, RaycastAllIsNearestFirstAndSkipsInactiveObjectsAndDisabledColliders) {
  EXPECT_THAT(Names(Physics::RaycastAll(ray)), ElementsAre("A", "B", "E"));

  c->GetGameObject().SetActive(true);
  d->SetEnabled(true);
  // C and D now take part, while a reach of 22 leaves out E, whose surface starts at 24.5.
  EXPECT_THAT(Names(Physics::RaycastAll(ray, 22)), ElementsAre("A", "B", "C", "D"));

  Destroy(c->GetGameObject());
  // The query comes a frame after Destroy, so the test says nothing about one made in between.
  engine.Frame();
  // B drops out here because of its layer, C because it was destroyed.
  EXPECT_THAT(Names(Physics::RaycastAll(ray, 22, Physics::LayerMask(0))), ElementsAre("A", "D"));
}

TEST_F(PhysicsTest, RaysMeetTurnedAndScaledShapesAndIgnoreTheOneTheyStartIn) {
  BoxCollider& turned = Place<BoxCollider>("Turned", {0, 20, 0});
  // Scaled to a side of 2 and turned by 45 degrees, the box points an edge at the ray, half a
  // diagonal or sqrt(2) from its centre. Either face meeting there has a normal with |x| =
  // sqrt(0.5) and y = 0.
  turned.GetTransform().SetLocalEulerAngles({0, 45, 0});
  turned.GetTransform().SetLocalScale({2, 2, 2});
  auto hit = Physics::Raycast(Ray({-10, 20, 0}, {1, 0, 0}));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, &turned);
  EXPECT_NEAR(hit->distance, 10 - std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(std::fabs(hit->normal.x), std::sqrt(0.5f), 1e-4f);
  EXPECT_NEAR(hit->normal.y, 0, 1e-4f);

  // The ray starts inside A, which spans 4.5 to 5.5, so B is the first collider it enters.
  EXPECT_EQ(Physics::Raycast(Ray({0, 0, 5.2f}, {0, 0, 1}))->collider->GetGameObject().Name(), "B");

  SphereCollider& sphere = Place<SphereCollider>("Ball", {0, -20, 0});
  // The local offset is scaled too: 1 becomes 3, which puts the centre at y = -17, 7 below the
  // ray's start. The radius of 0.5 also grows by 3, although x and z are unscaled.
  sphere.SetCenter({0, 1, 0});
  sphere.GetTransform().SetLocalScale({1, 3, 1});  // world radius 1.5
  hit = Physics::Raycast(Ray({0, -10, 0}, {0, -1, 0}));
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 7 - 1.5f, 1e-4f);  // centre at y = -20 + 3
}

TEST_F(PhysicsTest, OverlapSphereMeetsShapesWithinTheRadiusOfTheirSurface) {
  struct Case {
    Vector3 center;
    float radius;
    std::uint32_t mask;
    std::vector<std::string> expected;
  };
  // The pair of radii at z = 7 brackets the limit, as A's face is exactly 1.5 away. From 7.5 the
  // faces of A and B, at 5.5 and 9.5, are both 2 away. E is reached because 2 - 0.5 = 1.5.
  const Case cases[] = {
      {{0, 0, 7}, 1.5f, Physics::kAllLayers, {"A"}},  // A's face at z = 5.5
      {{0, 0, 7}, 1.4f, Physics::kAllLayers, {}},
      {{0, 0, 7.5f}, 2.0f, Physics::kAllLayers, {"A", "B"}},  // in order of coming alive
      {{0, 0, 7.5f}, 2.0f, Physics::LayerMask(3), {"B"}},
      {{0, 0, 5}, 0.1f, Physics::kAllLayers, {"A"}},   // centre inside
      {{0, 2, 25}, 1.5f, Physics::kAllLayers, {"E"}},  // sphere: 2 from its centre, radius 0.5
      {{0, 0, 15}, 1, Physics::kAllLayers, {}},        // C is inactive
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(::testing::Message() << "radius " << test.radius << " at z " << test.center.z);
    // Compares the number and order of names too, so an empty list demands that nothing was found.
    EXPECT_THAT(Names(Physics::OverlapSphere(test.center, test.radius, test.mask)), ElementsAreArray(test.expected));
  }
}

}  // namespace
}  // namespace engine
