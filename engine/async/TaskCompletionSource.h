#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/async/Task.h"

namespace engine {

// A task completed by hand, from any thread. The waiter resumes on the thread that completes it, inside the
// Set/TrySet call; a step that must go on on the main thread awaits ToMainThread() next.
template <class T>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

  engine::Task<T> Task() const { return engine::Task<T>(state_); }

  template <class... Value>
  bool TrySetResult(Value&&... value) {
    if (!state_->TryClaim()) return false;
    if constexpr (!std::is_void_v<T>) state_->SetValue(std::forward<Value>(value)...);
    Complete();
    return true;
  }
  bool TrySetException(std::exception_ptr error) {
    if (!state_->TryClaim()) return false;
    state_->SetError(std::move(error));
    Complete();
    return true;
  }

  template <class... Value>
  void SetResult(Value&&... value) {
    if (!TrySetResult(std::forward<Value>(value)...)) ThrowAlreadyCompleted();
  }
  void SetException(std::exception_ptr error) {
    if (!TrySetException(std::move(error))) ThrowAlreadyCompleted();
  }

 private:
  void Complete() {
    if (const std::coroutine_handle<> waiter = state_->Finish()) detail::Resume(waiter);
  }
  [[noreturn]] static void ThrowAlreadyCompleted() {
    throw std::logic_error("the completion source has already completed");
  }

  std::shared_ptr<detail::TaskState<T>> state_;
};

}  // namespace engine
