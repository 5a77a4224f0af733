#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"

namespace engine {

namespace detail {

template <class T>
Task<void> AsVoid(Task<T> task) {
  co_await task;
}

}  // namespace detail

// Finishes when every task has finished. Fails with the first failure in the given order once all are done
// (the other failures count as observed); a cancellation ends it at once. With values, gives them in order.
template <class T>
auto WhenAll(std::vector<Task<T>> tasks) -> Task<std::conditional_t<std::is_void_v<T>, void, std::vector<T>>> {
  std::exception_ptr firstFailure;
  for (auto& task : tasks) {
    try {
      co_await task;
    } catch (const TaskCanceled&) {
      throw;
    } catch (...) {
      if (!firstFailure) firstFailure = std::current_exception();
    }
  }
  if (firstFailure) std::rethrow_exception(firstFailure);
  if constexpr (!std::is_void_v<T>) {
    std::vector<T> results;
    results.reserve(tasks.size());
    for (auto& task : tasks) results.push_back(std::move(task.Result()));
    co_return results;
  }
}

template <class... T>
Task<void> WhenAll(Task<T>... tasks) {
  std::vector<Task<void>> all;
  all.reserve(sizeof...(T));
  (all.push_back(detail::AsVoid(std::move(tasks))), ...);
  return WhenAll(std::move(all));
}

// The first of a set of tasks to finish: its index, and the task itself to take its result or failure from.
template <class T>
struct WhenAnyResult {
  std::size_t index;
  Task<T> task;
};

namespace detail {

// The racers' tasks, shared by the watchers. The completion source is held by the watchers alone, so that it
// is abandoned, and WhenAny with it, when every watcher is gone without a winner.
template <class T>
struct WhenAnyRace {
  std::vector<Task<T>> tasks;
};

// Leaves the outcome to whoever takes the winning task: the tasks that lose run on, and a failure of theirs
// that nobody observes is logged like any other.
template <class T>
Task<void> WatchRacer(std::shared_ptr<WhenAnyRace<T>> race,
                      std::shared_ptr<TaskCompletionSource<std::size_t>> first, std::size_t index) {
  co_await race->tasks[index].Completion();
  first->TrySetResult(index);
}

}  // namespace detail

// Finishes when the first of the tasks finishes (the lowest index among those already done). Needs at least
// one task. Continues on the thread that finished the winner.
template <class T>
Task<WhenAnyResult<T>> WhenAny(std::vector<Task<T>> tasks) {
  if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
  auto race = std::make_shared<detail::WhenAnyRace<T>>();
  race->tasks = std::move(tasks);
  auto firstSource = std::make_shared<TaskCompletionSource<std::size_t>>();
  Task<std::size_t> first = firstSource->Task();
  for (std::size_t i = 0; i < race->tasks.size() && !first.IsDone(); ++i) detail::WatchRacer(race, firstSource, i);
  firstSource.reset();
  const std::size_t index = co_await first;
  co_return WhenAnyResult<T>{index, std::move(race->tasks[index])};
}

template <class... T>
Task<WhenAnyResult<void>> WhenAny(Task<T>... tasks) {
  std::vector<Task<void>> all;
  all.reserve(sizeof...(T));
  (all.push_back(detail::AsVoid(std::move(tasks))), ...);
  return WhenAny(std::move(all));
}

}  // namespace engine
