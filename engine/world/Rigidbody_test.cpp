#include "engine/world/Rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/loop/Time.h"
#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"

namespace engine {
namespace {

class RigidbodyTest : public ::testing::Test {
 protected:
  RigidbodyTest() {
    GameObject& object = GameObject::Create("Cube");
    object.GetTransform().SetPosition({1, 20, 3});
    body = &object.AddComponent<Rigidbody>();
    engine.Frame();  // the first frame of a run advances no game time
  }
  Transform& Placed() { return body->GetTransform(); }

  testing::TestEngine engine;  // 60 frames a second
  Rigidbody* body = nullptr;
};

// The fall over the world's frames against y0 + v0 t - g t^2 / 2, at several times and two frame rates.
TEST_F(RigidbodyTest, ADroppedBodyFallsAsTheClosedFormSays) {
  body->SetVelocity({0.5f, 2, 0});
  for (const double until : {0.25, 1.0, 1.5}) {
    engine.Seconds(until - Time::TimeSinceStart());
    const float t = static_cast<float>(Time::TimeSinceStart());
    ASSERT_NEAR(t, until, 1e-6);
    EXPECT_NEAR(Placed().Position().y, 20 + 2 * t - 9.81f / 2 * t * t, 1e-3) << "at " << until << " s";
    EXPECT_NEAR(Placed().Position().x, 1 + 0.5f * t, 1e-4);
    EXPECT_NEAR(body->Velocity().y, 2 - 9.81f * t, 1e-3);
  }
  EXPECT_EQ(Placed().Position().z, 3);

  // Steps of another size come to the same place.
  GameObject& other = GameObject::Create("Other");
  other.GetTransform().SetPosition({0, 20, 0});
  auto& coarse = other.AddComponent<Rigidbody>();
  coarse.SetVelocity({0.5f, 2, 0});
  for (int step = 0; step < 6; ++step) coarse.Simulate(0.25f);
  EXPECT_NEAR(other.GetTransform().Position().y, 20 + 2 * 1.5f - 9.81f / 2 * 1.5f * 1.5f, 1e-3);
}

TEST_F(RigidbodyTest, WithoutGravityAnImpulseAtTheCentreMovesItEvenlyWithoutTurning) {
  body->SetUseGravity(false);
  body->SetMass(2);
  body->AddImpulseAtPosition({0, 0, -4}, Placed().Position());
  EXPECT_TRUE(ApproximatelyEqual(body->Velocity(), {0, 0, -2}));
  engine.Seconds(1);
  EXPECT_TRUE(ApproximatelyEqual(Placed().Position(), {1, 20, 1}, 1e-3f));
  EXPECT_TRUE(ApproximatelyEqual(body->AngularVelocity(), Vector3::Zero()));
  EXPECT_EQ(Placed().Rotation(), Quaternion::Identity());
}

// A unit cube of mass 1 has the inertia 1/6 about each axis: an impulse (0, 0, -1) one unit off its centre
// along x spins it at 6 rad/s about y, and it turns that far each second.
TEST_F(RigidbodyTest, AnImpulseOffTheCentreSpinsTheBody) {
  body->SetUseGravity(false);
  body->AddImpulseAtPosition({0, 0, -1}, Placed().Position() + Vector3{1, 0, 0});
  EXPECT_TRUE(ApproximatelyEqual(body->Velocity(), {0, 0, -1}));
  EXPECT_TRUE(ApproximatelyEqual(body->AngularVelocity(), {0, 6, 0}, 1e-3f));

  engine.Seconds(0.5);
  const Vector3 turned = Placed().Rotation() * Vector3{1, 0, 0};
  EXPECT_NEAR(std::atan2(-turned.z, turned.x), 3, 1e-3);  // 3 rad about +y
  EXPECT_NEAR(turned.y, 0, 1e-4);

  // A longer body turns less for the same push: a 1 x 1 x 3 box about y has the inertia (1 + 9) / 12.
  auto& rod = GameObject::Create("Rod").AddComponent<Rigidbody>();
  rod.SetSize({1, 1, 3});
  rod.AddImpulseAtPosition({0, 0, -1}, Vector3{1, 0, 0});
  EXPECT_NEAR(rod.AngularVelocity().y, 1.2f, 1e-4);
}

TEST_F(RigidbodyTest, AKinematicBodyStandsStillUntilSwitchedOff) {
  body->SetKinematic(true);
  body->AddImpulse({5, 0, 0});
  body->AddImpulseAtPosition({0, 0, 5}, {0, 0, 0});
  engine.Seconds(1);
  EXPECT_EQ(Placed().Position(), (Vector3{1, 20, 3}));
  EXPECT_EQ(body->Velocity(), Vector3::Zero());

  // A tween or code may move it meanwhile; the fall starts from where it stands, at rest.
  Placed().SetPosition({1, 10, 3});
  body->SetKinematic(false);
  engine.Seconds(1);
  EXPECT_NEAR(Placed().Position().y, 10 - 9.81f / 2, 1e-3);
}

TEST_F(RigidbodyTest, AMassMustBeAboveZero) {
  EXPECT_THROW(body->SetMass(0), std::invalid_argument);
  EXPECT_THROW(body->SetMass(-1), std::invalid_argument);
  EXPECT_EQ(body->Mass(), 1);
}

}  // namespace
}  // namespace engine
