#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/async/Task.h"

namespace engine {

// A task completed by hand, from any thread. The waiter resumes on the thread that completes it, inside the
// Set/TrySet call; a step that must go on on the main thread awaits ToMainThread() next. Copies complete the
// same task; when the last copy goes without having completed it, the task is abandoned (see
// TaskStateBase::Abandon): nobody could complete it any more.
template <class T>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : producer_(std::make_shared<Producer>()) {}

  engine::Task<T> Task() const { return engine::Task<T>(producer_->state); }

  template <class... Value>
  bool TrySetResult(Value&&... value) {
    if (!State()->TryClaim()) return false;
    if constexpr (!std::is_void_v<T>) State()->SetValue(std::forward<Value>(value)...);
    Complete();
    return true;
  }
  bool TrySetException(std::exception_ptr error) {
    if (!State()->TryClaim()) return false;
    State()->SetError(std::move(error));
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
    if (const std::coroutine_handle<> waiter = State()->Finish()) detail::Resume(waiter);
  }
  [[noreturn]] static void ThrowAlreadyCompleted() {
    throw std::logic_error("the completion source has already completed");
  }

  struct Producer {
    Producer() = default;
    Producer(const Producer&) = delete;
    Producer& operator=(const Producer&) = delete;
    ~Producer() {
      if (state->TryClaim()) state->Abandon();
    }
    std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
  };

  detail::TaskState<T>* State() const { return producer_->state.get(); }

  std::shared_ptr<Producer> producer_;
};

}  // namespace engine
