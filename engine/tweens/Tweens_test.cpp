/*
 * Runs tweens through a test engine in fixed frames and checks the values written and the
 * callbacks fired. Most tests animate the fixture's value_ with linear easing, so each expected
 * number is a plain fraction of the way: 0.25 s of a 1 s tween is a quarter. Record writes the
 * callbacks to log_, where their order and number can be checked. Time moves only when a test runs
 * a frame, while kills, completions and rewinds act at once.
 */
#include "engine/tweens/Tweens.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/tweens/AwaitCompletion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Frames of a quarter second, the first (which has no delta) already run: each Frame() moves tweens 0.25 s.
class TweensTest : public ::testing::Test {
 protected:
  TweensTest() { engine_.Frame(); }

  // All tweens made here write the same value_, so a test must let one end before it checks the
  // values of the next.
  Tween FloatTween(float end, float duration) {
    return Tweens::To<float>([this] { return value_; }, [this](float v) { value_ = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  // Taking the handle by value is enough: the callbacks are set on the tween it refers to.
  void Record(Tween tween) {
    tween.OnStart([this] { log_.push_back("start"); })
        .OnUpdate([this] { log_.push_back("update"); })
        .OnStepComplete([this] { log_.push_back("step"); })
        .OnComplete([this] { log_.push_back("complete"); })
        .OnKill([this] { log_.push_back("kill"); });
  }

  testing::TestEngine engine_{0.25};
  float value_ = 0;
  std::vector<std::string> log_;
};

TEST_F(TweensTest, RunsToTheEndWithCallbacksInOrderAndIsFreed) {
  Tween tween = FloatTween(10, 0.5f);
  Record(tween);
  engine_.Frame();
  EXPECT_FLOAT_EQ(value_, 5);
  EXPECT_TRUE(tween.IsPlaying());
  engine_.Frame();
  EXPECT_FLOAT_EQ(value_, 10);
  EXPECT_FALSE(tween.IsActive());
  // One update per frame, and in the last frame the update comes before the step, the completion
  // and the kill.
  EXPECT_THAT(log_, ElementsAre("start", "update", "update", "step", "complete", "kill"));
  engine_.Frame();
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
  EXPECT_EQ(tween.Lock(), nullptr);  // freed: the handle now does nothing
  tween.Kill(true);
  tween.Restart();
  EXPECT_FLOAT_EQ(value_, 10);
}

TEST_F(TweensTest, DelayHoldsTheStartAndTheStartValueIsReadThen) {
  Tween tween = FloatTween(10, 1).SetDelay(0.5f);
  Record(tween);
  engine_.Frame();
  value_ = 4;  // changed during the delay: the tween starts from here
  // The second frame ends exactly at the 0.5 s delay, so the tween starts with no time left over
  // and writes its start value, 4. Two more frames cover half of 4 to 10, which gives 7.
  engine_.Frame();
  EXPECT_THAT(log_, ElementsAre("start", "update"));
  EXPECT_FLOAT_EQ(value_, 4);
  engine_.Frames(2);
  EXPECT_FLOAT_EQ(value_, 7);
}

TEST_F(TweensTest, LoopTypes) {
  struct Case {
    LoopType type;
    std::vector<float> values;  // after each quarter second over two loops of 0 -> 4 in 1 s
  };
  // The fourth value shows where a loop boundary belongs: 1 s is already the start of the second
  // loop. Restart is back at 0 there, Yoyo begins its way back from 4, and Incremental begins at
  // its new base, 0 + 4 * 1. Only the last boundary shows the end of a loop.
  const Case cases[] = {
      {LoopType::Restart, {1, 2, 3, 0, 1, 2, 3, 4}},
      {LoopType::Yoyo, {1, 2, 3, 4, 3, 2, 1, 0}},
      {LoopType::Incremental, {1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const Case& c : cases) {
    // The start is read from value_ when the tween starts, so the last case's end must not remain.
    value_ = 0;
    log_.clear();
    Tween tween = FloatTween(4, 1).SetLoops(2, c.type);
    Record(tween);
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
      engine_.Frame();
      seen.push_back(value_);
    }
    // Exact comparison works because quarter steps of these values have exact float forms.
    EXPECT_EQ(seen, c.values) << static_cast<int>(c.type);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "step"), 2);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "complete"), 1);
  }
}

TEST_F(TweensTest, EndlessYoyoGoesOnUntilKilled) {
  Tween tween = FloatTween(1, 0.5f).SetLoops(-1, LoopType::Yoyo);
  Record(tween);
  // 41 * 0.25 s is 10.25 s, or 20.5 loops of 0.5 s. Loop index 20 is even and so runs forward,
  // which puts the value halfway up, with 20 loops finished.
  engine_.Frames(41);  // 20.5 loops
  EXPECT_FLOAT_EQ(value_, 0.5f);
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "step"), 20);
  tween.Complete();  // endless: no end to go to
  EXPECT_TRUE(tween.IsPlaying());
  tween.Kill();
  // A tween still running would move the value in this frame.
  engine_.Frame();
  EXPECT_FLOAT_EQ(value_, 0.5f);
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "complete"), 0);
  EXPECT_EQ(log_.back(), "kill");
}

TEST_F(TweensTest, UnscaledTweensRunWhileTimeIsStopped) {
  float unscaled = 0;
  // The handle is dropped on purpose of no control: the manager keeps the tween running.
  FloatTween(1, 1);
  Tweens::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1)
      .SetEase(Ease::Linear)
      .SetUpdate(true);
  bool realCall = false;
  bool scaledCall = false;
  Tweens::DelayedCall(0.5f, [&] { realCall = true; }, true);
  Tweens::DelayedCall(0.5f, [&] { scaledCall = true; });
  Time::SetTimeScale(0);
  // Two frames give 0.5 s of unscaled time and no scaled time, just enough for the unscaled call.
  engine_.Frames(2);
  EXPECT_FLOAT_EQ(value_, 0);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  EXPECT_TRUE(realCall);
  EXPECT_FALSE(scaledCall);
  // At scale 2 one frame is worth 0.5 s of scaled time, which takes the 1 s tween halfway and
  // fires the scaled call.
  Time::SetTimeScale(2);
  engine_.Frame();
  EXPECT_FLOAT_EQ(value_, 0.5f);
  EXPECT_TRUE(scaledCall);
}

TEST_F(TweensTest, SpeedBasedDurationIsDistanceOverSpeed) {
  value_ = 2;
  // With SetSpeedBased the 5 is a speed. The distance from 2 to 12 is 10, so the tween lasts 2 s,
  // and the first frame covers an eighth of it: 2 + 10 * 0.125 = 3.25.
  Tween tween = FloatTween(12, 5).SetSpeedBased();
  engine_.Frame();
  // Read after a frame, since the distance depends on the start value.
  EXPECT_FLOAT_EQ(tween.Duration(), 2);
  EXPECT_FLOAT_EQ(value_, 3.25f);
  engine_.Frames(7);
  EXPECT_FLOAT_EQ(value_, 12);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweensTest, KillWithAndWithoutCompleting) {
  Tween kept = FloatTween(10, 1);
  Record(kept);
  engine_.Frame();
  // A plain kill leaves the value where it was and fires no completion.
  kept.Kill();
  EXPECT_FLOAT_EQ(value_, 2.5f);
  EXPECT_THAT(log_, ElementsAre("start", "update", "kill"));

  log_.clear();
  Tween finished = FloatTween(20, 1);
  Record(finished);
  finished.Kill(true);  // not started yet: starts and ends at once
  EXPECT_FLOAT_EQ(value_, 20);
  EXPECT_THAT(log_, ElementsAre("start", "update", "step", "complete", "kill"));
  EXPECT_FALSE(finished.IsActive());
}

TEST_F(TweensTest, PausePlayRestartAndRewind) {
  Tween tween = FloatTween(10, 1);
  engine_.Frame();
  tween.Pause();
  // Paused frames don't count: the value stays at 2.5, and the next playing frame brings 5.
  engine_.Frames(2);
  EXPECT_FLOAT_EQ(value_, 2.5f);
  EXPECT_FALSE(tween.IsPlaying());
  tween.Play();
  engine_.Frame();
  EXPECT_FLOAT_EQ(value_, 5);
  // Rewind writes the start value and leaves the tween paused; Restart below sets it playing
  // again.
  tween.Rewind();
  EXPECT_FLOAT_EQ(value_, 0);
  EXPECT_FALSE(tween.IsPlaying());
  tween.Restart();
  engine_.Frame();
  EXPECT_FLOAT_EQ(value_, 2.5f);
}

TEST_F(TweensTest, ByIdAndByTarget) {
  float a = 0, b = 0, c = 0;
  // Only the address matters, as the key to file a tween under.
  int token = 0;
  // The closures keep references to the caller's floats, which must outlive the tweens.
  auto make = [](float& v) {
    return Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1, 1).SetEase(Ease::Linear);
  };
  make(a).SetId("fade");
  make(b).SetId(7);
  make(c).SetTarget(&token, LifetimeToken());
  engine_.Frame();
  EXPECT_EQ(Tweens::KillById("fade"), 1);
  EXPECT_EQ(Tweens::CompleteById(7), 1);
  EXPECT_EQ(Tweens::KillById("nothing"), 0);
  EXPECT_EQ(Tweens::KillByTarget(&token, true), 1);
  engine_.Frame();
  // Killed without completing, it stays where the one frame left it, while the other two went to
  // their ends.
  EXPECT_FLOAT_EQ(a, 0.25f);
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_FLOAT_EQ(c, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweensTest, DiesSilentlyWithItsTarget) {
  struct Holder : Component {
    float alpha = 0;
  };
  GameObject& object = GameObject::Create("holder");
  auto& holder = object.AddComponent<Holder>();
  Tween tween = Tweens::To<float>([&holder] { return holder.alpha; }, [&holder](float v) { holder.alpha = v; }, 1, 1)
                    .SetTarget(holder);
  Record(tween);
  engine_.Frame();
  // Drops the entries of the frame before, so that only what follows Destroy is checked.
  log_.clear();
  Destroy(object);
  // Tweens move at the beginning of a frame, so the first still updates. In the second the target
  // is found dead and the tween ends without a "kill" entry.
  engine_.Frames(2);  // the object goes at the end of the first of these frames
  EXPECT_FALSE(tween.IsActive());
  EXPECT_THAT(log_, ElementsAre("update"));  // the frame in which it still lived
  EXPECT_EQ(Tweens::KillByTarget(Tweens::Key(holder)), 0);
}

TEST_F(TweensTest, CallbacksMayKillAndStartTweens) {
  Tween first = FloatTween(1, 0.5f);
  // The tween is killed inside its own update. It stays in the manager's list until the pass is
  // over, so it is not freed while its callback runs.
  first.OnUpdate([&first] { first.Kill(); });
  float chained = 0;
  FloatTween(2, 0.25f).OnComplete([&] {
    Tweens::To<float>([&] { return chained; }, [&](float v) { chained = v; }, 3, 0.25f);
  });
  engine_.Frame();
  EXPECT_FALSE(first.IsActive());
  EXPECT_FLOAT_EQ(chained, 0);  // made during this frame's update: moves from the next
  // The chained tween lasts 0.25 s, so its first frame is also its last.
  engine_.Frame();
  EXPECT_FLOAT_EQ(chained, 3);
}

TEST_F(TweensTest, ValueTweensHandOutEachStep) {
  std::vector<int> counts;
  Tweens::Value(0, 10, 1, [&](int v) { counts.push_back(v); }).SetEase(Ease::Linear);
  float last = -1;
  Tweens::Value(1.0f, 0.0f, 0.5f, [&](float v) { last = v; }).SetEase(Ease::Linear);
  engine_.Frames(4);
  // The exact steps are 2.5, 5, 7.5 and 10.
  EXPECT_THAT(counts, ElementsAre(3, 5, 8, 10));  // rounded to the nearest
  EXPECT_FLOAT_EQ(last, 0);
}

TEST_F(TweensTest, RelativeFromAndCurves) {
  value_ = 1;
  // Relative, so the end is the start plus 2: 1 + 2 = 3.
  FloatTween(2, 1).SetRelative();
  engine_.Frames(4);
  EXPECT_FLOAT_EQ(value_, 3);

  // From swaps the ends: 10 becomes the start and the current 3 the end. Halfway, that is 10 - 7 *
  // 0.5 = 6.5.
  FloatTween(10, 1).From();  // applied at once, then back to 3
  EXPECT_FLOAT_EQ(value_, 10);
  engine_.Frames(2);
  EXPECT_FLOAT_EQ(value_, 6.5f);
  // Lets this tween finish, or it would go on writing value_ beside the next one.
  engine_.Frames(2);

  value_ = 0;
  // The curve's time runs to 2 while the tween lasts 1 s, so this checks that the curve is
  // stretched over the duration. A quarter of the way it gives 3 * 0.25^2 - 2 * 0.25^3 = 0.15625.
  FloatTween(4, 1).SetEase(AnimationCurve::EaseInOut(0, 0, 2, 1));
  engine_.Frame();
  EXPECT_FLOAT_EQ(value_, 4 * 0.15625f);
}

// The log is held by reference across the wait, so it must outlive the task.
Task<void> WaitFor(Tween tween, std::vector<std::string>& log) {
  const bool completed = co_await AwaitCompletion(tween);
  log.push_back(completed ? "completed" : "killed");
}

TEST_F(TweensTest, TasksAwaitTheEndOfATween) {
  Task<void> done = WaitFor(FloatTween(1, 0.5f).OnComplete([this] { log_.push_back("callback"); }), log_);
  Task<void> killed = WaitFor(FloatTween(1, 0.5f).SetId("k"), log_);
  engine_.Frame();
  Tweens::KillById("k");
  // The kill itself resumes the waiting task; no frame is needed.
  EXPECT_TRUE(killed.IsDone());
  engine_.Frame();
  EXPECT_TRUE(done.IsDone());
  // The tween's own completion callback runs before the task that awaits it goes on.
  EXPECT_THAT(log_, ElementsAre("killed", "callback", "completed"));
  // An empty handle has nothing to wait for, so the task ends at once.
  Task<void> gone = WaitFor(Tween(), log_);
  EXPECT_TRUE(gone.IsDone());
}

}  // namespace
}  // namespace engine
