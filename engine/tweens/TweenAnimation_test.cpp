/*
 * Runs one five-step animation and checks its scale and the events it raises at chosen moments.
 * The fixture records events in a vector, so order and repeats both show. Checks are placed
 * between step boundaries, not on them, because time moves in thirtieths of a second.
 */
#include "engine/tweens/TweenAnimation.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"

namespace engine {
namespace {

using Step = TweenAnimationStep;

class TweenAnimationTest : public ::testing::Test {
 protected:
  TweenAnimationTest() {
    // The timeline: scale to 2 until 1 s, "Up" at 1 s, a pause until 1.5 s, scale back to 1 until
    // 2 s, then "Done".
    animation.Configure("ScaleIn", {Step{Step::Kind::Scale, {2, 2, 2}, 1, Ease::Linear, ""},
                                    Step{Step::Kind::Event, {}, 0, Ease::Linear, "Up"},
                                    Step{Step::Kind::Interval, {}, 0.5f, Ease::Linear, ""},
                                    Step{Step::Kind::Scale, {1, 1, 1}, 0.5f, Ease::Linear, ""},
                                    Step{Step::Kind::Event, {}, 0, Ease::Linear, "Done"}});
    animation.AddListener([this](const std::string& event) { events.push_back(event); });
  }
  // The listener refers to `events`, which as the last member is destroyed first, so the world is
  // cleared before any member goes.
  ~TweenAnimationTest() override { engine.GetWorld().Clear(); }
  float Scale() const { return animation.GetTransform().LocalScale().x; }

  testing::TestEngine engine{1.0 / 30};
  TweenAnimation& animation = GameObject::Create("Frame").AddComponent<TweenAnimation>();
  std::vector<std::string> events;
};

TEST_F(TweenAnimationTest, PlaysNothingUntilRestartedByItsOwnId) {
  EXPECT_FALSE(animation.Restart("ScaleOut"));
  engine.Seconds(3);
  EXPECT_EQ(Scale(), 1);
  EXPECT_TRUE(events.empty());
}

TEST_F(TweenAnimationTest, RunsItsStepsInOrderAndRaisesEachEventOnceAtItsMoment) {
  ASSERT_TRUE(animation.Restart("ScaleIn"));
  engine.Seconds(0.5);
  EXPECT_NEAR(Scale(), 1.5f, 0.05f);
  EXPECT_TRUE(events.empty());
  // Now 1.1 s in: past "Up" and inside the pause.
  engine.Seconds(0.6);
  EXPECT_EQ(events, std::vector<std::string>{"Up"});
  EXPECT_NEAR(Scale(), 2, 1e-4);  // the pause holds it
  engine.Seconds(1);
  EXPECT_EQ(events, (std::vector<std::string>{"Up", "Done"}));
  EXPECT_NEAR(Scale(), 1, 1e-4);
  EXPECT_FALSE(animation.IsPlaying());
  engine.Seconds(1);
  EXPECT_EQ(events.size(), 2U);
}

// Restarting part-way starts over, and a stopped animation raises nothing more.
TEST_F(TweenAnimationTest, ARestartStartsOverAndAStopEndsIt) {
  animation.Restart("ScaleIn");
  // 1.2 s lies after "Up" but before "Done", so the first run adds one event and the full second
  // run adds two.
  engine.Seconds(1.2);
  animation.Restart("ScaleIn");
  engine.Seconds(2.5);
  EXPECT_EQ(events, (std::vector<std::string>{"Up", "Up", "Done"}));
  animation.Restart("ScaleIn");
  // 0.3 s is before the first event, so this run adds nothing to the three.
  engine.Seconds(0.3);
  animation.Stop();
  engine.Seconds(3);
  EXPECT_EQ(events.size(), 3U);
}

}  // namespace
}  // namespace engine
