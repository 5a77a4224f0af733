/*
 * Drives coroutines by hand, with completion sources as gates: setting a source resumes its waiter
 * before SetResult returns, so the effects can be checked on the next line. Failures are judged
 * both by what the awaiter sees and by what LogCapture collects. Handles are reset or go out of
 * scope where logging matters, because an unobserved failure is reported only when the shared
 * state is destroyed.
 */
#include "engine/async/Task.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/testing/LogCapture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The awaiter keeps a plain pointer to the state of `inner`, so the caller's task must outlive the
// wait.
Task<int> Forward(Task<int>& inner, std::vector<std::string>& steps) {
  steps.push_back("before");
  const int value = co_await inner;
  steps.push_back("after " + std::to_string(value));
  co_return value + 1;
}

TEST(Task, RunsToItsFirstWaitInsideTheCallAndResumesWhenTheAwaitedTaskFinishes) {
  std::vector<std::string> steps;
  TaskCompletionSource<int> source;
  Task<int> inner = source.Task();
  Task<int> outer = Forward(inner, steps);
  EXPECT_THAT(steps, ElementsAre("before"));
  EXPECT_FALSE(outer.IsDone());

  source.SetResult(41);
  EXPECT_THAT(steps, ElementsAre("before", "after 41"));
  ASSERT_TRUE(outer.IsDone());
  EXPECT_EQ(outer.Result(), 42);
}

Task<int> Immediate(int value) { co_return value; }

Task<std::string> AwaitTemporaries() {
  // Awaited temporaries with non-trivial destructors must be destroyed once each.
  const int a = co_await Immediate(1);
  auto text = std::make_shared<std::string>("x");
  TaskCompletionSource<std::string> source;
  // Completed before it is awaited, so the wait below finds the task done and does not suspend.
  source.SetResult(*text + std::to_string(a));
  co_return co_await source.Task();
}

TEST(Task, SynchronousTasksCompleteInsideTheCall) {
  Task<std::string> task = AwaitTemporaries();
  ASSERT_TRUE(task.IsDone());
  EXPECT_EQ(task.Result(), "x1");
}

// The message is taken by value because it is used after the wait, when a temporary passed by the
// caller is gone.
Task<void> Fail(Task<void>& gate, std::string message) {
  co_await gate;
  throw std::runtime_error(message);
}

Task<std::string> Catch(Task<void>& failing) {
  try {
    co_await failing;
  } catch (const std::runtime_error& error) {
    co_return std::string("caught ") + error.what();
  }
  co_return "nothing";
}

TEST(Task, FailureTravelsToTheAwaiterAndIsThenNotLogged) {
  testing::LogCapture errors;
  TaskCompletionSource<> gate;
  Task<void> gateTask = gate.Task();
  Task<void> failing = Fail(gateTask, "boom");
  Task<std::string> catcher = Catch(failing);
  // Both coroutines are waiting by now, so this call runs Fail to its throw and then Catch to its
  // end.
  gate.SetResult();
  EXPECT_TRUE(failing.IsFaulted());
  EXPECT_EQ(catcher.Result(), "caught boom");
  // Destroys the state, which would log the failure had awaiting it not marked it as observed.
  failing = {};
  EXPECT_THAT(errors.Lines(), IsEmpty());
}

TEST(Task, UnobservedFailureOfAFireAndForgetTaskIsLoggedOnce) {
  testing::LogCapture errors;
  TaskCompletionSource<> gate;
  {
    Task<void> gateTask = gate.Task();
    Fail(gateTask, "nobody listens");  // dropped at once; the coroutine runs on
    gate.SetResult();
  }
  EXPECT_THAT(errors.Lines(), ElementsAre(HasSubstr("nobody listens")));
}

TEST(Task, ResultAndExceptionObserveTheFailure) {
  testing::LogCapture errors;
  TaskCompletionSource<> gate;
  Task<void> gateTask = gate.Task();
  Task<void> failing = Fail(gateTask, "seen");
  // A pending task throws its own logic_error here, which leaves the later failure unobserved
  // until the second call.
  EXPECT_THROW(failing.Result(), std::logic_error) << "not finished yet";
  gate.SetResult();
  EXPECT_THROW(failing.Result(), std::runtime_error);
  failing = {};
  EXPECT_THAT(errors.Lines(), IsEmpty());
}

Task<void> Steps(Task<void>& gate, std::vector<std::string>& steps) {
  steps.push_back("started");
  co_await gate;
  steps.push_back("resumed");
}

Task<void> OwnedSteps(const LifetimeToken& owner, Task<void>& gate, std::vector<std::string>& steps) {
  // Copies the token before the first real wait, as the reference may be to a temporary that ends
  // with the caller's expression.
  co_await OwnedBy(owner);
  // The inner task has no owner of its own, so awaiting it binds it to this task's owner and both
  // stop together.
  co_await Steps(gate, steps);
  steps.push_back("outer resumed");
}

TEST(Task, ContinuationOfADestroyedOwnerIsDroppedWithoutALoggedFailure) {
  testing::LogCapture errors;
  for (const bool bindInside : {false, true}) {
    SCOPED_TRACE(bindInside ? "co_await OwnedBy" : "BindOwner");
    std::vector<std::string> steps;
    TaskCompletionSource<> gate;
    Task<void> gateTask = gate.Task();
    auto owner = std::make_unique<Lifetime>();
    Task<void> task;
    if (bindInside) {
      task = OwnedSteps(owner->Token(), gateTask, steps);
    } else {
      task = Steps(gateTask, steps);
      task.BindOwner(owner->Token());
    }
    // The owner ends while the task waits. The gate still resumes it, but the check at the resume
    // point throws TaskCanceled before "resumed" is recorded.
    owner.reset();
    gate.SetResult();
    EXPECT_THAT(steps, ElementsAre("started")) << "neither the inner nor the outer task runs on";
    EXPECT_TRUE(task.IsCanceled());
  }
  EXPECT_THAT(errors.Lines(), IsEmpty());
}

TEST(Task, LiveOwnerLetsTheTaskRunOn) {
  std::vector<std::string> steps;
  TaskCompletionSource<> gate;
  Task<void> gateTask = gate.Task();
  Lifetime owner;
  Task<void> task = OwnedSteps(owner.Token(), gateTask, steps);
  gate.SetResult();
  EXPECT_THAT(steps, ElementsAre("started", "resumed", "outer resumed"));
  EXPECT_TRUE(task.IsDone());
  EXPECT_FALSE(task.IsFaulted());
}

TEST(Task, CompletionSourceSetFromAnotherThreadResumesTheWaiterThere) {
  TaskCompletionSource<int> source;
  Task<int> inner = source.Task();
  std::vector<std::string> steps;
  Task<int> outer = Forward(inner, steps);
  std::thread::id resumedOn;
  std::thread completer([&] {
    source.SetResult(1);
    resumedOn = std::this_thread::get_id();
    // The first result holds the claim, so 2 is refused and the waiter's answer stays 1 + 1 = 2.
    EXPECT_FALSE(source.TrySetResult(2));
    EXPECT_THROW(source.SetException(std::make_exception_ptr(std::runtime_error("late"))), std::logic_error);
  });
  const std::thread::id completerId = completer.get_id();
  completer.join();
  EXPECT_EQ(resumedOn, completerId);
  EXPECT_EQ(outer.Result(), 2);
}

TEST(Task, SecondWaiterOnAPendingTaskIsRefused) {
  TaskCompletionSource<int> source;
  Task<int> inner = source.Task();
  std::vector<std::string> steps;
  Task<int> first = Forward(inner, steps);
  // The refusal is thrown inside the second coroutine, so the call returns normally with a task
  // that has already failed.
  Task<int> second = Forward(inner, steps);
  EXPECT_THROW(second.Result(), std::logic_error);
  source.SetResult(1);
  EXPECT_EQ(first.Result(), 2);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

Task<int> Increment(Task<int>& inner) { co_return co_await inner + 1; }

TEST(Task, FinishingALongChainOfWaitersDoesNotGrowTheStack) {
  constexpr int kLength = 100000;
  TaskCompletionSource<int> source;
  std::vector<Task<int>> chain;
  // Each coroutine keeps a reference to the element before it, so the vector must not reallocate
  // while it grows; the source's task accounts for the extra one.
  chain.reserve(kLength + 1);
  chain.push_back(source.Task());
  for (int i = 0; i < kLength; ++i) chain.push_back(Increment(chain.back()));
  // Each finishing task parks its waiter for the loop in Resume, so the 100000 increments run one
  // after another, turning 0 into kLength.
  source.SetResult(0);
  EXPECT_EQ(chain.back().Result(), kLength);
}

}  // namespace
}  // namespace engine
