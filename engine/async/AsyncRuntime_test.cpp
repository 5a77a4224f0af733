/*
 * Checks that ending the runtime, or losing the last copy of a completion source, frees suspended
 * coroutines instead of resuming them. Outer awaits Waiting, which awaits the wait under test, so
 * a release has to travel through two coroutine frames. Guards in both frames count the
 * destructions, and a shared flag shows whether either frame got past its await. The remaining
 * tests cover work queued after the end and the order of cancellation and joining.
 */
#include "engine/async/AsyncRuntime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/Awaiters.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WhenAll.h"
#include "engine/async/testing/FrameDriver.h"
#include "engine/async/testing/LogCapture.h"

namespace engine {
namespace {

using ::testing::IsEmpty;

// Counts its destruction: a coroutine frame that is released destroys the guards it holds.
struct Guard {
  explicit Guard(int& destroyed) : destroyed(destroyed) {}
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;
  ~Guard() { ++destroyed; }
  int& destroyed;
};

struct NeverDone final : IAsyncOperation {
  bool IsDone() const override { return false; }
};

using Wait = std::function<Task<void>()>;

// Taking `wait` by value puts the callable in the coroutine frame, so it outlives the suspension.
// The two references must outlive the task.
Task<void> Waiting(Wait wait, int& destroyed, bool& resumed) {
  Guard guard(destroyed);
  co_await wait();
  resumed = true;
}

// Its guard comes on top of the one in Waiting, so a count of 2 means both frames are gone and 1
// would mean that the release stopped halfway.
Task<void> Outer(Wait wait, int& destroyed, bool& resumed) {
  Guard guard(destroyed);
  co_await Waiting(std::move(wait), destroyed, resumed);
  resumed = true;
}

Task<void> AwaitDelay(double seconds) { co_await Delay(seconds); }

struct ShutdownCase {
  std::string name;
  Wait wait;
};

// Each wait is left unfinished when the runtime shuts down; the test body is frame 0 on the main thread.
std::vector<ShutdownCase> Cases(AsyncRuntime& runtime) {
  return {
      {"timer", [] { return AwaitDelay(60); }},
      {"next frame, every frame",
       []() -> Task<void> {
         // Loops because a single wait would finish in the one frame the test runs and leave
         // nothing pending at shutdown.
         for (;;) co_await NextFrame();
       }},
      {"operation never done", []() -> Task<void> { co_await WaitFor(std::make_shared<NeverDone>()); }},
      {"completion source held by a timer",
       [&runtime] {
         TaskCompletionSource<void> later;
         // The callback's copy is the last one once this lambda returns, so dropping the timer is
         // what abandons the task.
         runtime.Timers().Schedule(60, [later]() mutable { later.SetResult(); });
         return later.Task();
       }},
      {"completion source held by the task that waits for it",
       []() -> Task<void> {
         // The source lives in the frame that waits for it, so no outside owner can let go of it
         // and end the wait.
         TaskCompletionSource<void> own;
         co_await own.Task();
       }},
      {"race of two timers",
       [] {
         std::vector<Task<void>> racers;
         racers.push_back(AwaitDelay(60));
         racers.push_back(AwaitDelay(90));
         return detail::AsVoid(WhenAny(std::move(racers)));
       }},
  };
}

TEST(AsyncRuntimeShutdown, ReleasesWaitingTasksAndTheTasksWaitingForThem) {
  // The cases need a live runtime, so their number is known only once a driver exists; the pass
  // after the last case builds one and stops.
  for (std::size_t i = 0;; ++i) {
    testing::FrameDriver driver;
    const std::vector<ShutdownCase> cases = Cases(driver.Runtime());
    if (i == cases.size()) break;
    const testing::LogCapture errors;
    int destroyed = 0;
    bool resumed = false;
    Task<void> outer = Outer(cases[i].wait, destroyed, resumed);
    driver.RunFrame();
    ASSERT_FALSE(outer.IsDone()) << cases[i].name;

    driver.Runtime().Shutdown();
    EXPECT_EQ(destroyed, 2) << cases[i].name;
    EXPECT_FALSE(resumed) << cases[i].name;
    ASSERT_TRUE(outer.IsDone()) << cases[i].name;
    EXPECT_TRUE(outer.IsCanceled()) << cases[i].name;
    EXPECT_THAT(errors.Lines(), IsEmpty()) << cases[i].name;
  }
}

TEST(AsyncRuntimeShutdown, WorkQueuedAfterwardsIsDroppedAtOnce) {
  testing::FrameDriver driver;
  driver.Runtime().Shutdown();
  int destroyed = 0;
  bool resumed = false;
  // The coroutine runs up to its delay within this call. The closed timers drop the continuation,
  // so both frames are destroyed before any frame is run.
  Task<void> outer = Outer([] { return AwaitDelay(1); }, destroyed, resumed);
  EXPECT_EQ(destroyed, 2);
  EXPECT_TRUE(outer.IsCanceled());
  bool ran = false;
  driver.Runtime().EnqueueNextFrame([&] { ran = true; });
  driver.Runtime().Dispatcher().Post([&] { ran = true; });
  driver.Runtime().Pool().Submit([&] { ran = true; });
  driver.RunFrame();
  EXPECT_FALSE(ran);
}

TEST(AsyncRuntimeShutdown, CancelsItsTokenThenFinishesThePoolWork) {
  testing::FrameDriver driver;
  const CancellationToken token = driver.Runtime().ShutdownToken();
  std::atomic<bool> started = false;
  std::atomic<bool> sawCancellation = false;
  driver.Runtime().Pool().Submit([&] {
    // Shows that the job is already running, so that the shutdown below has to wait for it.
    started = true;
    while (!token.IsCancellationRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    sawCancellation = true;
  });
  while (!started) std::this_thread::yield();
  EXPECT_FALSE(token.IsCancellationRequested());
  driver.Runtime().Shutdown();
  // Holds because the token is canceled before the pool joins; in the reverse order the job would
  // spin forever and the join would never return.
  EXPECT_TRUE(sawCancellation);
  EXPECT_TRUE(driver.Runtime().IsShutDown());
}

TEST(TaskCompletionSourceAbandon, TheLastCopyGoneUnfinishedReleasesItsWaiter) {
  int destroyed = 0;
  bool resumed = false;
  Task<void> outer;
  {
    TaskCompletionSource<void> source;
    auto copy = std::make_unique<TaskCompletionSource<void>>(source);
    // Capturing by reference matters: a copy in the closure would be stored in the waiting frame
    // and keep the source alive past the block.
    outer = Outer([&source] { return source.Task(); }, destroyed, resumed);
    // One of two copies goes, so the waiter must stay; the end of the block takes the other.
    copy.reset();
    EXPECT_EQ(destroyed, 0);
  }
  EXPECT_EQ(destroyed, 2);
  EXPECT_TRUE(outer.IsCanceled());
  EXPECT_FALSE(resumed);
}

}  // namespace
}  // namespace engine
