/*
 * Checks the life cycle of a particle system: a one-shot run, a looping run with a clearing stop,
 * and the automatic start. The first two call Simulate directly in fixed steps and note the
 * elapsed time at which the listener ran, while the last lets the test engine's frames drive
 * Update.
 */
#include "engine/world/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystemTest() {
    GameObject& object = GameObject::Create("Sparks");
    object.GetTransform().SetPosition({1, 2, 3});
    particles = &object.AddComponent<ParticleSystem>();
    particles->SetPlayOnAwake(false);
    particles->SetDuration(1);
    // Births fall at 0, 0.25, 0.5 and 0.75 of each cycle, and each particle lives 0.5 s.
    particles->SetEmissionCount(4);
    particles->SetStartLifetime(0.5f);
    particles->OnStopped([this] { stoppedAt.push_back(elapsed); });
  }

  // Steps of 0.05 s until `seconds` have passed.
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest step count, so a quotient just under 12 still gives 12
    // steps.
    for (int step = 0; step < static_cast<int>(seconds / 0.05f + 0.5f); ++step) {
      particles->Simulate(0.05f);
      elapsed += 0.05f;
    }
  }

  testing::TestEngine engine;
  ParticleSystem* particles = nullptr;
  std::vector<float> stoppedAt;
  float elapsed = 0;
};

TEST_F(ParticleSystemTest, OneShotStopsOnceItsLastParticleDied) {
  particles->Play();
  ASSERT_EQ(particles->Particles().size(), 1u);
  EXPECT_TRUE(ApproximatelyEqual(particles->Particles()[0].position, {1, 2, 3}));

  Run(0.6f);  // emitted at 0, 0.25 and 0.5; the first died at 0.5
  EXPECT_EQ(particles->Particles().size(), 2u);
  Run(0.6f);  // the cycle ended at 1: no more emission
  EXPECT_FALSE(particles->IsEmitting());
  EXPECT_TRUE(particles->IsPlaying());
  EXPECT_TRUE(stoppedAt.empty());

  Run(1);
  EXPECT_FALSE(particles->IsPlaying());
  ASSERT_EQ(stoppedAt.size(), 1u);
  // The tolerance allows for one step, since deaths are only noticed at step ends.
  EXPECT_NEAR(stoppedAt[0], 1.25f, 0.051f);  // the last, emitted at 0.75, lived 0.5
}

TEST_F(ParticleSystemTest, LoopingRunsUntilStoppedAndClearedStopsAtTheNextStep) {
  particles->SetLoop(true);
  particles->Play();
  Run(5);
  EXPECT_TRUE(particles->IsEmitting());
  // One birth every 0.25 s with a lifetime of 0.5 s keeps two alive.
  EXPECT_EQ(particles->Particles().size(), 2u);
  EXPECT_TRUE(stoppedAt.empty());

  particles->Stop(true);
  // Stop leaves IsPlaying true even with no particles left; the next step notices and runs the
  // listener.
  EXPECT_TRUE(particles->IsPlaying());
  Run(0.05f);
  EXPECT_FALSE(particles->IsPlaying());
  EXPECT_EQ(stoppedAt.size(), 1u);
}

TEST_F(ParticleSystemTest, PlaysOnAwakeAndRunsWithTheFrames) {
  GameObject& object = GameObject::Create("Burst");
  auto& burst = object.AddComponent<ParticleSystem>();
  // With no duration, all 10 particles of the default count appear on the first frame and emission
  // ends there.
  burst.SetDuration(0);
  burst.SetStartLifetime(0.1f);
  bool stopped = false;
  burst.OnStopped([&] { stopped = true; });
  EXPECT_FALSE(burst.IsPlaying());
  engine.Frame();
  EXPECT_EQ(burst.Particles().size(), 10u);
  engine.Seconds(0.2);
  EXPECT_TRUE(stopped);
}

}  // namespace
}  // namespace engine
