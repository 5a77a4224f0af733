/*
 * Checks how the combinators treat finishing order, failures and leftover tasks. Completion
 * sources stand for the work, so each test decides when and how a task ends, and the captured log
 * shows whether a failure went unobserved.
 */
#include "engine/async/WhenAll.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/async/testing/LogCapture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Holds the gate by reference across the suspension, so the gate must stay in place until the echo
// has finished.
Task<int> Echo(Task<int>& gate) { co_return co_await gate; }

struct Gates {
  explicit Gates(int count) : sources(static_cast<std::size_t>(count)) {
    for (auto& source : sources) tasks.push_back(source.Task());
  }
  std::vector<TaskCompletionSource<int>> sources;
  std::vector<Task<int>> tasks;
};

TEST(WhenAll, FinishesWhenEveryTaskHasWithTheValuesInOrder) {
  Gates gates(3);
  std::vector<Task<int>> echoes;
  for (auto& gate : gates.tasks) echoes.push_back(Echo(gate));
  Task<std::vector<int>> all = WhenAll(std::move(echoes));
  // Finishing order is 3, 1, 2. WhenAll waits on index 0 first, so the early third value is only
  // picked up at the end and the results still follow the argument order.
  gates.sources[2].SetResult(3);
  gates.sources[0].SetResult(1);
  EXPECT_FALSE(all.IsDone());
  gates.sources[1].SetResult(2);
  ASSERT_TRUE(all.IsDone());
  EXPECT_THAT(all.Result(), ElementsAre(1, 2, 3));
}

TEST(WhenAll, FailsWithTheFirstFailureOnlyOnceAllHaveFinished) {
  testing::LogCapture errors;
  TaskCompletionSource<> slow;
  TaskCompletionSource<int> failing;
  TaskCompletionSource<int> alsoFailing;
  Task<void> all = WhenAll(slow.Task(), failing.Task(), alsoFailing.Task());
  // "second" fails earlier in time, but "first" stands earlier in the argument list and is the one
  // rethrown.
  alsoFailing.SetException(std::make_exception_ptr(std::runtime_error("second")));
  failing.SetException(std::make_exception_ptr(std::runtime_error("first")));
  EXPECT_FALSE(all.IsDone());
  slow.SetResult();
  ASSERT_TRUE(all.IsFaulted());
  try {
    all.Result();
    FAIL() << "expected the failure";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "first");
  }
  // Dropping the task before reading the log gives an unobserved failure its chance to show up
  // there.
  all = {};
  EXPECT_THAT(errors.Lines(), IsEmpty());
}

TEST(WhenAny, GivesTheFirstToFinishAndLetsTheOthersRunOn) {
  testing::LogCapture errors;
  Gates gates(3);
  std::vector<Task<int>> tasks = std::move(gates.tasks);
  Task<WhenAnyResult<int>> any = WhenAny(std::move(tasks));
  EXPECT_FALSE(any.IsDone());
  gates.sources[1].SetResult(20);
  ASSERT_TRUE(any.IsDone());
  EXPECT_EQ(any.Result().index, 1u);
  EXPECT_EQ(any.Result().task.Result(), 20);
  gates.sources[0].SetResult(10);
  gates.sources[2].SetException(std::make_exception_ptr(std::runtime_error("loser failed")));
  // Lets go of the result and the sources, so that nothing can still observe the loser's failure
  // when the log is read.
  any = {};
  gates.sources.clear();
  EXPECT_THAT(errors.Lines(), ElementsAre(HasSubstr("loser failed"))) << "a loser's failure is not lost";
}

TEST(WhenAny, PicksTheLowestIndexAlreadyDoneAndTakesMixedTasks) {
  TaskCompletionSource<> pending;
  TaskCompletionSource<int> doneA;
  TaskCompletionSource<int> doneB;
  doneA.SetResult(1);
  doneB.SetResult(2);
  // Position decides, not time: doneA finished before doneB but sits at index 2, behind doneB at
  // index 1.
  Task<WhenAnyResult<void>> any = WhenAny(pending.Task(), doneB.Task(), doneA.Task());
  ASSERT_TRUE(any.IsDone());
  EXPECT_EQ(any.Result().index, 1u);
  pending.SetResult();
}

}  // namespace
}  // namespace engine
