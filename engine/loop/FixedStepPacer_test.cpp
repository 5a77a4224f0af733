#include "engine/loop/FixedStepPacer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "engine/core/Clock.h"

#include "engine/async/Awaiters.h"
#include "engine/async/Task.h"
#include "engine/async/testing/LogCapture.h"
#include "engine/loop/Engine.h"

namespace engine {
namespace {

// Hops to the pool, works there until `release` is ready, and comes back to the main thread.
Task<int> WorkOnThePool(std::shared_future<void> release) {
  co_await ToThreadPool();
  release.wait();
  co_await ToMainThread();
  co_return 7;
}

// Work on the pool that takes a while of real time.
Task<int> SlowWorkOnThePool() {
  co_await ToThreadPool();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  co_await ToMainThread();
  co_return 7;
}

class FixedStepPacerTest : public ::testing::Test {
 protected:
  std::shared_ptr<FixedStepClock> clock = std::make_shared<FixedStepClock>(50);
  Engine engine{EngineSettings{clock, 2}};

  void Frame(FixedStepPacer& pacer) {
    engine.Step();
    pacer.BetweenFrames();
  }
};

TEST_F(FixedStepPacerTest, PoolWorkIsDeliveredToTheNextFrameAndEachFrameIsOneStep) {
  FixedStepPacer pacer(*clock, engine.Async().Pool());
  Task<int> work = SlowWorkOnThePool();
  Frame(pacer);  // waits, in real time, for the work on the pool
  EXPECT_FALSE(work.IsDone());  // its hop back runs in the next frame's drain
  Frame(pacer);
  ASSERT_TRUE(work.IsDone());
  EXPECT_EQ(work.Result(), 7);
  Frame(pacer);
  EXPECT_EQ(engine.GetTime().frameCount, 3);
  EXPECT_DOUBLE_EQ(clock->RealtimeSeconds(), 3 * 0.02);
  EXPECT_FLOAT_EQ(engine.GetTime().unscaledDeltaTime, 0.02f);
  EXPECT_NEAR(engine.GetTime().unscaledTime, 2 * 0.02, 1e-6);  // the first frame has no delta
}

TEST_F(FixedStepPacerTest, WorkPastTheCapStopsHoldingFramesUntilThePoolIsIdleAgain) {
  testing::LogCapture warnings(LogLevel::Warning);
  FixedStepPacer pacer(*clock, engine.Async().Pool(), std::chrono::milliseconds(200));
  std::promise<void> hung;
  Task<int> stuck = WorkOnThePool(hung.get_future().share());
  for (int i = 0; i < 5; ++i) Frame(pacer);
  EXPECT_EQ(clock->RealtimeSeconds(), 5 * 0.02);
  EXPECT_THAT(warnings.Lines(), ::testing::ElementsAre(::testing::HasSubstr("still runs after 200 ms")));

  hung.set_value();
  while (!stuck.IsDone()) Frame(pacer);
  // Idle again: the next piece of work holds its frame back as before.
  Task<int> next = SlowWorkOnThePool();
  Frame(pacer);
  Frame(pacer);
  EXPECT_TRUE(next.IsDone());
  EXPECT_EQ(warnings.Lines().size(), 1U);
}

}  // namespace
}  // namespace engine
