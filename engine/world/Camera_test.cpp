/*
 * Checks the camera's conversions, rays and main-camera choice against positions worked out by
 * hand. The fixture fixes a 1080 x 1920 screen and a camera 10 units up looking straight down, so
 * world x runs across the screen, z up it, and depth is 10 minus the point's height. Rays are also
 * cast at a real collider, to tie screen positions to Physics.
 */
#include "engine/world/Camera.h"

#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Physics.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

// A camera above the x-z play field looking down, z up the screen: the layout the puzzle scenes use.
class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    Screen::SetSize(1080, 1920);
    GameObject& object = GameObject::Create("Camera");
    object.GetTransform().SetPosition({2, 10, 3});
    // A pitch of 90 degrees turns the view direction to -y and the camera's up to +z.
    object.GetTransform().SetLocalEulerAngles({90, 0, 0});
    camera = &object.AddComponent<Camera>();
    camera->SetOrthographicSize(5);
  }
  // The Screen's size is shared static state, so it is put back for the tests that follow.
  ~CameraTest() override { Screen::Reset(); }

  testing::TestEngine engine;
  Camera* camera = nullptr;
};

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(CameraTest, ScreenOriginIsTopLeftAndZRunsUpTheScreen) {
  // Half the height times the aspect: 5 * 0.5625 = 2.8125 units.
  const float halfWidth = 5 * 1080.0f / 1920.0f;
  struct Case {
    Vector3 world;
    Vector3 screen;
  };
  // In the last case the point is 2.5 up in a view 10 high, so viewport y is 0.75 and screen y is
  // 0.25 * 1920 = 480; its height of 4 leaves a depth of 6.
  const Case cases[] = {
      {{2, 0, 3}, {540, 960, 10}},                 // under the camera: the centre
      {{2 - halfWidth, 0, 8}, {0, 0, 10}},         // top left
      {{2 + halfWidth, 0, -2}, {1080, 1920, 10}},  // bottom right
      {{2, 4, 3 + 2.5f}, {540, 480, 6}},           // nearer the camera, a quarter down
  };
  for (const Case& c : cases) {
    ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
    ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
  }
  // Viewport space keeps its origin at the bottom left.
  ExpectNear(camera->ViewportToWorldPoint({0, 0, 10}), {2 - halfWidth, 0, -2});
  ExpectNear(camera->WorldToViewportPoint({2 + halfWidth, 0, 8}), {1, 1, 10});
}

TEST_F(CameraTest, RoundTripsHoldForATurnedCameraAndAnOwnAspect) {
  camera->GetTransform().SetLocalEulerAngles({60, 30, 15});
  camera->SetAspect(1.5f);
  camera->SetOrthographicSize(3.5f);
  const Vector3 points[] = {{0, 0, 0}, {-4, 1, 7}, {12.5f, -3, 0.25f}};
  for (const Vector3& point : points) {
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(point)), point);
    ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(point)), point);
  }
  // Opposite corners at equal depth span the view's diagonal: 7 high and 7 * 1.5 = 10.5 wide.
  const Vector3 corner = camera->ViewportToWorldPoint({1, 1, 0});
  const Vector3 opposite = camera->ViewportToWorldPoint({0, 0, 0});
  EXPECT_NEAR(Vector3::Distance(corner, opposite), std::sqrt(7.0f * 7.0f + 10.5f * 10.5f), 1e-3f);
}

TEST_F(CameraTest, ScreenRayStartsOnTheNearPlaneAndMeetsTheCubeUnderThePointer) {
  GameObject& cube = GameObject::Create("Cube");
  cube.GetTransform().SetPosition({4, 0, 6});
  cube.AddComponent<BoxCollider>();

  const Vector3 screen = camera->WorldToScreenPoint({4, 0, 6});
  const Ray ray = camera->ScreenPointToRay(screen);
  ExpectNear(ray.origin, {4, 10 - 0.3f, 6});
  ExpectNear(ray.direction, {0, -1, 0});

  auto hit = Physics::Raycast(ray, 100);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(&hit->collider->GetGameObject(), &cube);
  // The default box has size 1, so its top face is at y = 0.5.
  ExpectNear(hit->point, {4, 0.5f, 6});
  // 200 pixels are 200 / 1080 * 5.625, about 1.04 units, which is beyond the cube's half width of
  // 0.5.
  EXPECT_FALSE(Physics::Raycast(camera->ScreenPointToRay(screen + Vector3{200, 0, 0}), 100));
}

TEST_F(CameraTest, MainPrefersTheTaggedLiveCamera) {
  GameObject& other = GameObject::Create("Other");
  auto& tagged = other.AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), camera);  // none tagged: the first

  tagged.SetMainTagged(true);
  EXPECT_EQ(Camera::Main(), &tagged);

  // Deactivating the object takes its camera out of the running although the tag stays set.
  other.SetActive(false);
  EXPECT_EQ(Camera::Main(), camera);
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace engine
