#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Lifetime.h"

namespace engine::detail {

// The owner a task is bound to: set once (the first binding wins), read from any thread.
class TaskOwner {
 public:
  void Bind(const LifetimeToken& token);
  // True when bound to an owner whose lifetime has ended.
  bool IsGone() const;
  // The owner token, or null when unbound.
  const LifetimeToken* Get() const;

 private:
  enum : int { kUnset, kWriting, kSet };
  std::atomic<int> state_{kUnset};
  LifetimeToken token_;
};

// What a task's producer (its coroutine or a completion source) and its Task handles share: the outcome,
// the one waiting continuation and the owner. Kept apart from the coroutine frame so that the frame can free
// itself when it finishes while Task handles still read the result.
class TaskStateBase {
 public:
  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;
  // Logs a failure nobody observed (a cancellation excepted).
  ~TaskStateBase();

  bool IsDone() const { return phase_.load(std::memory_order_acquire) == kDone; }
  bool IsFaulted() const { return IsDone() && error_ != nullptr; }
  bool IsCanceled() const { return IsDone() && canceled_; }

  // Takes back a continuation that was registered and has not been handed out (its coroutine is being
  // destroyed while it waits). False when the task has finished meanwhile.
  bool TryDetachContinuation();
  // Registers the continuation to resume when the task finishes. False when it has already finished, in
  // which case the caller goes on at once. One waiter at a time.
  bool TrySetContinuation(std::coroutine_handle<> continuation);
  // Publishes the outcome; returns the continuation to resume, or null when nobody waits yet.
  std::coroutine_handle<> Finish();
  // For a producer that goes without an outcome (its coroutine destroyed while suspended, its last
  // completion source dropped): the task ends canceled, and its waiter, which nothing can resume any more,
  // is destroyed, which abandons the waiter's own task in turn.
  void Abandon();

  // The producer's one chance to complete; a completion source uses it to refuse a second outcome.
  bool TryClaim() { return !claimed_.exchange(true, std::memory_order_acq_rel); }

  void SetError(std::exception_ptr error);
  // Hands out the failure (or null) and counts it as observed.
  std::exception_ptr ObserveError();
  void RethrowIfFailed();

  TaskOwner& Owner() { return owner_; }

 private:
  enum : int { kRunning, kAwaited, kDone };
  std::atomic<int> phase_{kRunning};
  std::coroutine_handle<> continuation_;
  std::exception_ptr error_;
  bool canceled_ = false;
  std::atomic<bool> observed_{false};
  std::atomic<bool> claimed_{false};
  TaskOwner owner_;
};

template <class T>
class TaskState : public TaskStateBase {
 public:
  template <class U>
  void SetValue(U&& value) {
    value_.emplace(std::forward<U>(value));
  }
  T& Value() {
    RethrowIfFailed();
    return *value_;
  }

 private:
  std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {
 public:
  void Value() { RethrowIfFailed(); }
};

// The coroutines of one runtime that wait for a task's outcome. At shutdown the runtime releases those that
// nothing released before: a coroutine that holds the completion source it waits for keeps itself alive.
class TaskWaits {
 public:
  // The waits of the current runtime, or null (no runtime, or one that is shut down).
  static TaskWaits* Current();

  struct Node {
    Node* prev = nullptr;
    Node* next = nullptr;
    std::atomic<TaskWaits*> owner{nullptr};
    std::coroutine_handle<> waiter;
    TaskStateBase* awaited = nullptr;
  };
  void Add(Node& node);
  // False when the node is not in (any more).
  bool Remove(Node& node);
  // Refuses new waits, then destroys the waiting coroutines one by one (destroying one may end others).
  void ReleaseAll();

 private:
  std::mutex mutex_;
  Node* head_ = nullptr;
  bool closed_ = false;
};

// The registration of one suspended wait, kept in the awaiter, which lives in the waiting frame.
class WaitRegistration {
 public:
  WaitRegistration() = default;
  // Awaiters are made before they wait; a copy is never registered.
  WaitRegistration(const WaitRegistration&) {}
  WaitRegistration& operator=(const WaitRegistration&) = delete;
  // Destroyed while still registered: the frame goes while it waits, so the awaited task must not keep it.
  ~WaitRegistration();

  void Enter(std::coroutine_handle<> waiter, TaskStateBase& awaited);
  // The wait is over (the waiter resumes).
  void Leave();

 private:
  TaskWaits::Node node_;
};

// A suspended coroutine and the one right to resume it, for work queues that hold plain callbacks. Dropped
// without having resumed it (work thrown away at shutdown), it destroys the coroutine instead.
class SuspendedCoroutine {
 public:
  explicit SuspendedCoroutine(std::coroutine_handle<> coroutine) : coroutine_(coroutine) {}
  ~SuspendedCoroutine();
  SuspendedCoroutine(const SuspendedCoroutine&) = delete;
  SuspendedCoroutine& operator=(const SuspendedCoroutine&) = delete;

  void Resume();

 private:
  std::coroutine_handle<> coroutine_;
};

// A callback that resumes the coroutine once (see Resume), or destroys it when dropped without running.
std::function<void()> ResumeLater(std::coroutine_handle<> coroutine);

// Resumes a suspended coroutine, then every waiter that finishing tasks hand on, one after another in a
// loop on this frame of the stack. Compilers do not always turn symmetric transfer into a tail call (not at
// -O0), so a long chain of finishing tasks would otherwise grow the stack by a frame per task. Every place
// that resumes a task's waiter from outside the coroutine uses this.
void Resume(std::coroutine_handle<> coroutine);
// For a finishing task: the coroutine to transfer to. Inside Resume it parks `waiter` for Resume's loop and
// transfers to nothing; elsewhere it transfers to `waiter` directly.
std::coroutine_handle<> HandOff(std::coroutine_handle<> waiter) noexcept;

}  // namespace engine::detail
