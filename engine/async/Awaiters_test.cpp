/*
 * Checks in which frame and on which kind of thread each awaiter resumes its coroutine. The
 * coroutines write what they see into a Resumed record or into atomics, while the test body steps
 * frames and time by hand through the driver. Tests that involve the pool run frames until the
 * task is done, because the way back to the main thread and the timers both depend on frame work.
 */
#include "engine/async/Awaiters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "engine/async/Task.h"
#include "engine/async/testing/FrameDriver.h"

namespace engine {
namespace {

// Where and when a step resumed.
struct Resumed {
  // Stays -1 until something is recorded, which keeps "never resumed" apart from frame 0.
  std::atomic<int> frame{-1};
  std::atomic<bool> onMainThread{false};
  std::atomic<bool> done{false};
};

class AwaitersTest : public ::testing::Test {
 protected:
  void Record(Resumed& resumed) {
    resumed.frame = driver_.Frame();
    resumed.onMainThread = driver_.Runtime().IsMainThread();
    // Written last, so a reader that sees it set also sees the frame and the thread.
    resumed.done = true;
  }
  Task<void> DelayThenRecord(double seconds, Resumed& resumed) {
    co_await Delay(seconds);
    Record(resumed);
  }

  testing::FrameDriver driver_;
};

TEST_F(AwaitersTest, ZeroOrNegativeDelayOnTheMainThreadResumesInTheNextFrame) {
  for (const double seconds : {0.0, -1.0}) {
    const int startFrame = driver_.Frame();
    Resumed resumed;
    Task<void> task = DelayThenRecord(seconds, resumed);
    // The job is tagged with startFrame, so a drain for that same number must skip it. In the
    // first pass that is frame 0 and the job runs in frame 1.
    driver_.Runtime().RunFrameWork(startFrame);  // this frame's drain leaves it alone
    EXPECT_FALSE(resumed.done);
    driver_.RunFrame();
    EXPECT_EQ(resumed.frame, startFrame + 1) << seconds;
    EXPECT_TRUE(resumed.onMainThread);
  }
}

TEST_F(AwaitersTest, ShortestPositiveDelayResumesInALaterFrameOnTheMainThread) {
  Resumed resumed;
  // Above zero, so this wait takes the path through the timers and the dispatcher, not the
  // next-frame queue.
  Task<void> task = DelayThenRecord(0.0004, resumed);
  EXPECT_FALSE(resumed.done);
  driver_.RunFrame();
  EXPECT_EQ(resumed.frame, 1);
  EXPECT_TRUE(resumed.onMainThread);
}

TEST_F(AwaitersTest, DelayCountsRealTimeOnlyNotFrames) {
  Resumed resumed;
  Task<void> task = DelayThenRecord(2.0, resumed);
  for (int i = 0; i < 100; ++i) driver_.RunFrame(0.0);  // frames without time: nothing
  EXPECT_FALSE(resumed.done);
  // Frame 101 brings the total to 1.5 of 2.0 seconds; the 0.5 of frame 102 completes it.
  driver_.RunFrame(1.5);
  EXPECT_FALSE(resumed.done);
  driver_.RunFrame(0.5);
  EXPECT_EQ(resumed.frame, 102);
  EXPECT_TRUE(resumed.onMainThread);
}

TEST_F(AwaitersTest, HopToThePoolAndBackResumesOnTheMainThread) {
  std::atomic<bool> ranOnPool{false};
  Resumed resumed;
  // The coroutine reaches its captures through the closure, so the lambda needs a name that
  // outlives the task; a temporary would leave them dangling.
  auto hop = [&]() -> Task<void> {
    co_await ToThreadPool();
    ranOnPool = driver_.Runtime().Pool().IsPoolThread();
    co_await ToThreadPool();  // already on the pool: goes on there
    co_await ToMainThread();
    Record(resumed);
    co_await ToMainThread();  // already on the main thread: at once
  };
  Task<void> task = hop();
  ASSERT_TRUE(driver_.RunUntil([&] { return task.IsDone(); }));
  EXPECT_TRUE(ranOnPool);
  EXPECT_TRUE(resumed.onMainThread);
  EXPECT_NO_THROW(task.Result());
}

TEST_F(AwaitersTest, DelayOffTheMainThreadContinuesAtOnceOrOnAPoolThread) {
  std::atomic<bool> zeroStayedOnPool{false};
  std::atomic<bool> timerResumedOnPool{false};
  auto offMain = [&]() -> Task<void> {
    co_await ToThreadPool();
    const std::thread::id before = std::this_thread::get_id();
    co_await Delay(-1);
    // The same thread id shows that the coroutine was not suspended and resubmitted. After the
    // one-second delay any pool thread may take over, so that check asks only for a pool thread.
    zeroStayedOnPool = std::this_thread::get_id() == before;
    co_await Delay(1.0);
    timerResumedOnPool = driver_.Runtime().Pool().IsPoolThread();
  };
  Task<void> task = offMain();
  ASSERT_TRUE(driver_.RunUntil([&] { return task.IsDone(); }, 10000, 0.01));
  EXPECT_TRUE(zeroStayedOnPool);
  EXPECT_TRUE(timerResumedOnPool);
}

class FakeOperation final : public IAsyncOperation {
 public:
  bool IsDone() const override { return done; }
  // A plain bool is enough, as the test body and the frame drains that read it share the main
  // thread.
  bool done = false;
};

TEST_F(AwaitersTest, WaitForAnOperationLooksOncePerFrame) {
  auto operation = std::make_shared<FakeOperation>();
  Resumed resumed;
  auto wait = [&](std::shared_ptr<IAsyncOperation> op) -> Task<void> {
    co_await WaitFor(op);
    Record(resumed);
  };
  Task<void> task = wait(operation);
  driver_.RunFrame();
  driver_.RunFrame();
  operation->done = true;  // finishes in frame 2, after that frame's drain
  EXPECT_FALSE(resumed.done);
  driver_.RunFrame();
  EXPECT_EQ(resumed.frame, 3);

  Resumed atOnce;
  auto waitDone = [&]() -> Task<void> {
    co_await WaitFor(operation);
    Record(atOnce);
  };
  Task<void> done = waitDone();
  // No frame runs between the call and this check, so the number is still that of the last frame,
  // 3.
  EXPECT_EQ(atOnce.frame, 3) << "an operation already done continues at once";
}

TEST(Awaiters, NeedACurrentRuntime) {
  // Uses no fixture, so no driver has made a runtime current and the awaiter's constructor throws.
  EXPECT_THROW(Delay(1), std::logic_error);
}

}  // namespace
}  // namespace engine
