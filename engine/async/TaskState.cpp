/*
 * Settles the meeting of a finishing task and its waiter: one atomic phase decides whether the
 * waiter suspends or goes on at once, and whether the finisher gets a continuation to resume. The
 * outcome is written before Finish publishes it, so a reader that sees the task done may read it
 * without a lock. Resume and HandOff run chains of waiters in a per-thread loop. Suspended waits
 * are also linked into the runtime's list, so that shutdown can destroy those still waiting.
 */
#include "engine/async/TaskState.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/async/AsyncRuntime.h"
#include "engine/async/TaskCanceled.h"
#include "engine/core/Failures.h"
#include "engine/core/Log.h"

namespace engine::detail {
namespace {

bool IsCancellation(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const TaskCanceled&) {
    return true;
  } catch (...) {
    return false;
  }
}

struct ResumeLoop {
  std::coroutine_handle<> next;
};
// The innermost Resume running on this thread, or null outside one.
thread_local ResumeLoop* currentLoop = nullptr;

}  // namespace

void Resume(std::coroutine_handle<> coroutine) {
  ResumeLoop loop;
  // Resume nests when a resumed coroutine completes a source by hand, so the outer loop is put
  // back at the end.
  ResumeLoop* const outer = std::exchange(currentLoop, &loop);
  while (coroutine) {
    coroutine.resume();
    coroutine = std::exchange(loop.next, nullptr);
  }
  currentLoop = outer;
}

SuspendedCoroutine::~SuspendedCoroutine() {
  if (coroutine_) coroutine_.destroy();
}

// The handle is cleared first, so the destructor does not destroy a coroutine that was resumed; a
// second call resumes nothing.
void SuspendedCoroutine::Resume() { detail::Resume(std::exchange(coroutine_, nullptr)); }

std::function<void()> ResumeLater(std::coroutine_handle<> coroutine) {
  // std::function needs a copyable callable, so its copies share one owner and with it the single
  // right to resume.
  return [owner = std::make_shared<SuspendedCoroutine>(coroutine)] { owner->Resume(); };
}

std::coroutine_handle<> HandOff(std::coroutine_handle<> waiter) noexcept {
  if (!waiter) return std::noop_coroutine();
  // A slot already taken means a coroutine was resumed directly from inside the loop's coroutine; transfer
  // straight away rather than lose either waiter.
  if (currentLoop == nullptr || currentLoop->next) return waiter;
  currentLoop->next = waiter;
  return std::noop_coroutine();
}

void TaskOwner::Bind(const LifetimeToken& token) {
  int expected = kUnset;
  if (!state_.compare_exchange_strong(expected, kWriting, std::memory_order_acq_rel)) return;
  // Written between kWriting and kSet, so Get returns null rather than a half-written token.
  token_ = token;
  state_.store(kSet, std::memory_order_release);
}

const LifetimeToken* TaskOwner::Get() const {
  return state_.load(std::memory_order_acquire) == kSet ? &token_ : nullptr;
}

bool TaskOwner::IsGone() const {
  const LifetimeToken* token = Get();
  return token != nullptr && !token->IsAlive();
}

TaskStateBase::~TaskStateBase() {
  if (error_ && !canceled_ && !observed_.load(std::memory_order_acquire)) {
    Failures::RecordUncaught("unobserved task failure: " + Failures::Describe(error_));
  }
}

bool TaskStateBase::TrySetContinuation(std::coroutine_handle<> continuation) {
  if (phase_.load(std::memory_order_acquire) == kAwaited) {
    throw std::logic_error("a task can have one waiter at a time");
  }
  // Stored before the exchange, because Finish may read it on another thread as soon as the phase
  // is kAwaited. If Finish came first, the exchange fails and the waiter must not suspend.
  continuation_ = continuation;
  int expected = kRunning;
  return phase_.compare_exchange_strong(expected, kAwaited, std::memory_order_acq_rel);
}

std::coroutine_handle<> TaskStateBase::Finish() {
  if (phase_.exchange(kDone, std::memory_order_acq_rel) == kAwaited) return continuation_;
  return nullptr;
}

bool TaskStateBase::TryDetachContinuation() {
  int expected = kAwaited;
  if (!phase_.compare_exchange_strong(expected, kRunning, std::memory_order_acq_rel)) return false;
  continuation_ = nullptr;
  return true;
}

TaskWaits* TaskWaits::Current() {
  AsyncRuntime* runtime = AsyncRuntime::Current();
  return runtime != nullptr && !runtime->IsShutDown() ? &runtime->TaskWaits() : nullptr;
}

void TaskWaits::Add(Node& node) {
  std::lock_guard lock(mutex_);
  // A refused node keeps a null owner, so Leave and the destructor do nothing for it.
  if (closed_) return;
  node.owner = this;
  node.prev = nullptr;
  node.next = head_;
  if (head_ != nullptr) head_->prev = &node;
  head_ = &node;
}

bool TaskWaits::Remove(Node& node) {
  std::lock_guard lock(mutex_);
  if (node.owner != this) return false;
  (node.prev != nullptr ? node.prev->next : head_) = node.next;
  if (node.next != nullptr) node.next->prev = node.prev;
  node.owner = nullptr;
  return true;
}

void TaskWaits::ReleaseAll() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
  }
  // The head is read afresh each round, and no lock is held while a frame is destroyed, since its
  // destructors may call Remove on this list.
  for (;;) {
    Node* node = nullptr;
    {
      std::lock_guard lock(mutex_);
      node = head_;
    }
    if (node == nullptr || !Remove(*node)) return;
    // A task that finished meanwhile is resuming its waiter elsewhere; that waiter is not ours to end.
    if (node->awaited->TryDetachContinuation()) node->waiter.destroy();
  }
}

WaitRegistration::~WaitRegistration() {
  TaskWaits* owner = node_.owner.load();
  if (owner != nullptr && owner->Remove(node_)) node_.awaited->TryDetachContinuation();
}

void WaitRegistration::Enter(std::coroutine_handle<> waiter, TaskStateBase& awaited) {
  TaskWaits* waits = TaskWaits::Current();
  if (waits == nullptr) return;
  node_.waiter = waiter;
  node_.awaited = &awaited;
  waits->Add(node_);
}

void WaitRegistration::Leave() {
  if (TaskWaits* owner = node_.owner.load()) owner->Remove(node_);
}

void TaskStateBase::Abandon() {
  SetError(std::make_exception_ptr(TaskCanceled()));
  if (const std::coroutine_handle<> waiter = Finish()) waiter.destroy();
}

void TaskStateBase::SetError(std::exception_ptr error) {
  // Classified before the move below empties `error`.
  canceled_ = IsCancellation(error);
  error_ = std::move(error);
}

std::exception_ptr TaskStateBase::ObserveError() {
  observed_.store(true, std::memory_order_release);
  return error_;
}

void TaskStateBase::RethrowIfFailed() {
  if (error_) std::rethrow_exception(ObserveError());
}

}  // namespace engine::detail
