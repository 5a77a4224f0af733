/*
 * Plays sequences frame by frame in a test engine and checks when parts start and end, what values
 * they leave and which callbacks run. The fixture's Part makes a tween on a float of its own that
 * logs its start and end with the current time, so a test can compare the whole log with an
 * expected timeline.
 */
#include "engine/tweens/Sequence.h"

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using Event = std::pair<std::string, double>;

// Quarter-second frames; the first frame (without delta) has run, so a sequence made now stands at the
// scaled time since start in each later frame.
class SequenceTest : public ::testing::Test {
 protected:
  SequenceTest() { engine_.Frame(); }

  double Now() const { return Time::TimeSinceStart(); }
  void Mark(std::string name) { events_.emplace_back(std::move(name), Now()); }
  Tween Part(std::string name, float duration) {
    // Each float is allocated separately because the tween keeps a raw pointer to it, which must
    // stay valid while the vector grows.
    values_.push_back(std::make_unique<float>(0));
    float* value = values_.back().get();
    return Tweens::To<float>([value] { return *value; }, [value](float v) { *value = v; }, 1, duration)
        .OnStart([this, name] { Mark(name + " start"); })
        .OnComplete([this, name] { Mark(name + " end"); });
  }

  testing::TestEngine engine_{0.25};
  std::vector<Event> events_;
  std::vector<std::unique_ptr<float>> values_;
};

TEST_F(SequenceTest, PartsAndCallbacksRunAtTheirTimes) {
  // Before the last step a and b start at 0, c at 0.25, c2 is at 0.75 and c1 at 1.5, after the
  // interval. Prepending 0.25 then shifts them all, so c1 and the end fall at 1.75.
  Tweens::NewSequence()
      .Append(Part("a", 1))
      .Join(Part("b", 0.5f))
      .AppendInterval(0.5f)
      .AppendCallback([this] { Mark("c1"); })
      .Insert(0.25f, Part("c", 0.25f))
      .InsertCallback(0.75f, [this] { Mark("c2"); })
      .PrependInterval(0.25f)
      .OnComplete([this] { Mark("done"); });
  engine_.Seconds(2.5);
  // b and c end in the same frame; b is logged first because parts are visited in order of their
  // start.
  EXPECT_THAT(events_, ElementsAre(Event{"a start", 0.25}, Event{"b start", 0.25}, Event{"c start", 0.5},
                                   Event{"b end", 0.75}, Event{"c end", 0.75}, Event{"c2", 1.0},
                                   Event{"a end", 1.25}, Event{"c1", 1.75}, Event{"done", 1.75}));
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(SequenceTest, RestartLoopsRewindAndCallAgain) {
  GameObject& wheel = GameObject::Create("wheel");
  Transform& t = wheel.GetTransform();
  int starts = 0;
  // The three rotations last 0.25 + 0.5 + 0.25 = 1 second, or four frames, so two loops fill the
  // eight frames below.
  Tweens::NewSequence()
      .AppendCallback([&] { ++starts; })
      .Append(TransformTweens::LocalRotate(t, {0, 0, -10}, 0.25f).SetEase(Ease::Linear))
      .Append(TransformTweens::LocalRotate(t, {0, 0, 10}, 0.5f).SetEase(Ease::Linear))
      .Append(TransformTweens::LocalRotate(t, {0, 0, 0}, 0.25f).SetEase(Ease::Linear))
      .SetLoops(2);
  std::vector<float> angles;
  for (int i = 0; i < 8; ++i) {
    engine_.Frame();
    const float z = t.LocalEulerAngles().z;
    // Brings angles above 180 to their negative form, so 350 reads as -10, and rounds away float
    // error.
    angles.push_back(std::round(z > 180 ? z - 360 : z));
  }
  EXPECT_THAT(angles, ElementsAre(-10, 0, 10, 0, -10, 0, 10, 0));
  // Once per loop: the rewind makes the callback at time 0 due again.
  EXPECT_EQ(starts, 2);
}

TEST_F(SequenceTest, NestedSequencesAndCompleteAtOnce) {
  Sequence inner = Tweens::NewSequence().Append(Part("x", 0.5f)).AppendCallback([this] { Mark("inner"); });
  Sequence outer = Tweens::NewSequence().Append(Part("y", 0.5f)).Append(inner).OnComplete([this] { Mark("outer"); });
  engine_.Frame();
  // One frame in, y is half done and inner has not begun. Completing still runs the remaining
  // starts, ends and callbacks in timeline order, including those of the nested sequence.
  outer.Complete();
  std::vector<std::string> names;
  for (const auto& event : events_) names.push_back(event.first);
  EXPECT_THAT(names, ElementsAre("y start", "y end", "x start", "x end", "inner", "outer"));
  EXPECT_FLOAT_EQ(*values_[0], 1);
  EXPECT_FLOAT_EQ(*values_[1], 1);
  EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, EmptySequenceCallsBackOnItsFirstFrameAndEasesItsTime) {
  bool called = false;
  Tweens::NewSequence().AppendCallback([&] { called = true; });
  engine_.Frame();
  EXPECT_TRUE(called);

  float v = 0;
  Tweens::NewSequence()
      .Append(Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 1, 1).SetEase(Ease::Linear))
      .SetEase(Ease::InQuad);
  // Two frames are 0.5 seconds; the sequence's InQuad turns that into position 0.25, and the
  // linear part yields 0.25.
  engine_.Frames(2);
  EXPECT_FLOAT_EQ(v, 0.25f);
}

TEST_F(SequenceTest, PartsWhoseTargetDiedAreSkipped) {
  GameObject& gone = GameObject::Create("gone");
  GameObject& kept = GameObject::Create("kept");
  bool goneCalled = false;
  Sequence sequence = Tweens::NewSequence()
                          .Append(TransformTweens::LocalMove(gone.GetTransform(), {1, 0, 0}, 0.5f)
                                      .OnComplete([&] { goneCalled = true; }))
                          .Join(TransformTweens::LocalMove(kept.GetTransform(), {2, 0, 0}, 0.5f));
  // The target goes before the first frame, so its part never completes, while the joined part
  // runs on and the sequence still ends.
  Destroy(gone);
  engine_.Frames(3);
  EXPECT_FALSE(goneCalled);
  EXPECT_FLOAT_EQ(kept.GetTransform().LocalPosition().x, 2);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, SpeedBasedPartsTakeTheirLengthFromTheDistance) {
  GameObject& cube = GameObject::Create("cube");
  bool done = false;
  Tweens::NewSequence()
      .Append(TransformTweens::LocalMove(cube.GetTransform(), {0, 3, 0}, 6).SetSpeedBased().SetEase(Ease::Linear))
      .AppendCallback([&] { done = true; });
  engine_.Frame();
  EXPECT_FLOAT_EQ(cube.GetTransform().LocalPosition().y, 1.5f);
  engine_.Frame();
  EXPECT_TRUE(done);
}

TEST_F(SequenceTest, RefusesChangesOnceStarted) {
  Sequence sequence = Tweens::NewSequence().AppendInterval(1);
  engine_.Frame();
  Tween late = Part("late", 0.25f);
  // Refused because the sequence is already running. The tween stays independent and plays by
  // itself in the next frame, whose 0.25 seconds cover its whole length, so start and end share
  // the time 0.5.
  sequence.Append(late);
  EXPECT_FALSE(late.Lock()->IsNested());
  engine_.Frames(2);
  EXPECT_THAT(events_, ElementsAre(Event{"late start", 0.5}, Event{"late end", 0.5}));
}

}  // namespace
}  // namespace engine
