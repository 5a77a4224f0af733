#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/async/TaskCanceled.h"
#include "engine/async/TaskState.h"
#include "engine/core/Lifetime.h"

namespace engine {

template <class T = void>
class Task;
template <class T = void>
class TaskCompletionSource;

// `co_await OwnedBy(token)` inside a task binds the task to that owner from here on.
struct OwnedBy {
  explicit OwnedBy(LifetimeToken ownerToken) : token(std::move(ownerToken)) {}
  LifetimeToken token;
};

namespace detail {

template <class T>
class TaskPromise;

template <class P>
concept IsTaskPromise = requires(P& promise) {
  { promise.State() } -> std::convertible_to<TaskStateBase&>;
};

template <class A>
concept HasMemberCoAwait = requires(A&& a) { std::forward<A>(a).operator co_await(); };
template <class A>
concept HasFreeCoAwait = requires(A&& a) { operator co_await(std::forward<A>(a)); };

// Wraps every awaiter inside a task: once resumed, a task whose owner has gone throws TaskCanceled instead
// of running on. Holds the inner awaiter by value when operator co_await made a new one, else by reference
// (the awaited temporary lives until the whole co_await expression ends).
template <class Awaiter>
struct OwnerCheckedAwaiter {
  Awaiter inner;
  TaskStateBase* state;

  bool await_ready() { return inner.await_ready(); }
  template <class Handle>
  auto await_suspend(Handle handle) {
    return inner.await_suspend(handle);
  }
  decltype(auto) await_resume() {
    if (state->Owner().IsGone()) throw TaskCanceled();
    return inner.await_resume();
  }
};

template <class A>
auto CheckOwner(A&& awaitable, TaskStateBase* state) {
  if constexpr (HasMemberCoAwait<A>) {
    using Awaiter = decltype(std::forward<A>(awaitable).operator co_await());
    return OwnerCheckedAwaiter<Awaiter>{std::forward<A>(awaitable).operator co_await(), state};
  } else if constexpr (HasFreeCoAwait<A>) {
    using Awaiter = decltype(operator co_await(std::forward<A>(awaitable)));
    return OwnerCheckedAwaiter<Awaiter>{operator co_await(std::forward<A>(awaitable)), state};
  } else {
    return OwnerCheckedAwaiter<std::remove_reference_t<A>&>{awaitable, state};
  }
}

// At the end of a task: publish the outcome, free the frame (the outcome lives in the shared state), and
// hand control to the waiter at once, without growing the stack (see Resume).
struct FinalAwaiter {
  bool await_ready() noexcept { return false; }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> frame) noexcept {
    const std::coroutine_handle<> next = frame.promise().State().Finish();
    frame.destroy();
    return HandOff(next);
  }
  void await_resume() noexcept {}
};

template <class T>
class TaskPromiseBase {
 public:
  TaskPromiseBase() = default;
  TaskPromiseBase(const TaskPromiseBase&) = delete;
  TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
  // A frame destroyed before it finished (dropped while suspended) abandons its task.
  ~TaskPromiseBase() {
    if (!state_->IsDone()) state_->Abandon();
  }

  std::suspend_never initial_suspend() noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { state_->SetError(std::current_exception()); }

  template <class A>
    requires(!std::is_same_v<std::remove_cvref_t<A>, OwnedBy>)
  auto await_transform(A&& awaitable) {
    return CheckOwner(std::forward<A>(awaitable), state_.get());
  }
  auto await_transform(const OwnedBy& owner) {
    state_->Owner().Bind(owner.token);
    return OwnerCheckedAwaiter<std::suspend_never>{{}, state_.get()};
  }

  TaskState<T>& State() { return *state_; }

 protected:
  std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
 public:
  Task<T> get_return_object() { return Task<T>(this->state_); }
  template <class U = T>
  void return_value(U&& value) {
    this->state_->SetValue(std::forward<U>(value));
  }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
 public:
  Task<void> get_return_object();
  void return_void() {}
};

// Awaits a task's outcome. By rvalue the result is moved out; by lvalue it is referenced.
template <class T, bool Move>
struct TaskAwaiter {
  TaskState<T>* state;
  WaitRegistration registration{};

  bool await_ready() const { return state->IsDone(); }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> waiter) {
    // A task awaited by an owned task shares its owner unless it has one of its own.
    if constexpr (IsTaskPromise<P>) {
      if (const LifetimeToken* owner = waiter.promise().State().Owner().Get()) state->Owner().Bind(*owner);
    }
    // Registered first: once the continuation is set, the waiter may resume on another thread at once.
    registration.Enter(waiter, *state);
    return state->TrySetContinuation(waiter);
  }
  decltype(auto) await_resume() {
    registration.Leave();
    if constexpr (std::is_void_v<T>) {
      state->Value();
    } else if constexpr (Move) {
      return T(std::move(state->Value()));
    } else {
      return static_cast<T&>(state->Value());
    }
  }
};

// Waits for a task to finish without taking its outcome (the failure stays unobserved).
template <class T>
struct CompletionAwaiter {
  TaskState<T>* state;
  WaitRegistration registration{};

  bool await_ready() const { return state->IsDone(); }
  bool await_suspend(std::coroutine_handle<> waiter) {
    registration.Enter(waiter, *state);
    return state->TrySetContinuation(waiter);
  }
  void await_resume() noexcept { registration.Leave(); }
};

}  // namespace detail

// A coroutine that starts at once and runs, inside the call that creates it, up to its first real wait.
// The Task is a handle to its outcome: dropping it leaves the coroutine running (its frame frees itself when
// it finishes). A failure travels to whoever awaits; a failure nobody observes is logged once as an error.
//
// An owner bound with BindOwner or `co_await OwnedBy(token)` cancels the task: once the owner's lifetime has
// ended, the next resume point throws TaskCanceled instead of running the rest, which unwinds the coroutine.
template <class T>
class Task {
 public:
  using promise_type = detail::TaskPromise<T>;
  using ValueType = T;

  Task() = default;
  Task(Task&&) noexcept = default;
  Task& operator=(Task&&) noexcept = default;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;

  bool IsValid() const { return state_ != nullptr; }
  bool IsDone() const { return Checked().IsDone(); }
  // Finished with a failure (a cancellation included).
  bool IsFaulted() const { return Checked().IsFaulted(); }
  bool IsCanceled() const { return Checked().IsCanceled(); }

  // The result of a finished task; rethrows its failure.
  decltype(auto) Result() {
    if (!IsDone()) throw std::logic_error("the task has not finished");
    if constexpr (std::is_void_v<T>) {
      state_->Value();
    } else {
      return static_cast<T&>(state_->Value());
    }
  }
  // The failure of a finished task, or null; counts as observed.
  std::exception_ptr Exception() { return Checked().ObserveError(); }

  // The first owner bound wins.
  Task& BindOwner(const LifetimeToken& owner) & {
    Checked().Owner().Bind(owner);
    return *this;
  }
  Task&& BindOwner(const LifetimeToken& owner) && {
    Checked().Owner().Bind(owner);
    return std::move(*this);
  }

  auto operator co_await() & { return detail::TaskAwaiter<T, false>{&Checked(), {}}; }
  auto operator co_await() && { return detail::TaskAwaiter<T, true>{&Checked(), {}}; }
  // Awaits completion without taking the outcome.
  detail::CompletionAwaiter<T> Completion() { return {&Checked(), {}}; }

 private:
  friend class detail::TaskPromise<T>;
  friend class TaskCompletionSource<T>;
  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

  detail::TaskState<T>& Checked() const {
    if (!state_) throw std::logic_error("empty task");
    return *state_;
  }

  std::shared_ptr<detail::TaskState<T>> state_;
};

inline Task<void> detail::TaskPromise<void>::get_return_object() { return Task<void>(state_); }

}  // namespace engine
