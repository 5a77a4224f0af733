#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "engine/async/AsyncOperation.h"
#include "engine/async/AsyncRuntime.h"

namespace engine {

// The scheduling behind the awaiters, for callers that hold a plain callback rather than a coroutine.
// `continuation` runs exactly once.
//
// After `seconds` of real time: posted to `context` when given (the main-thread dispatcher), otherwise run on
// a pool thread. Timers are polled once per frame.
void ContinueAfter(AsyncRuntime& runtime, double seconds, MainThreadDispatcher* context,
                   std::function<void()> continuation);
// Looks at `operation` in each following frame's next-frame drain and runs the continuation in the first
// that finds it done.
void ContinueWhenDone(AsyncRuntime& runtime, std::shared_ptr<IAsyncOperation> operation,
                      std::function<void()> continuation);
// Runs the continuation at once when `operation` is done, otherwise as ContinueWhenDone.
void CheckWhenDone(AsyncRuntime& runtime, std::shared_ptr<IAsyncOperation> operation,
                   std::function<void()> continuation);

// Waits `seconds` of real time (the time scale plays no part). Zero or less: the next frame on the main
// thread, at once elsewhere. Longer waits started on the main thread resume on it; started elsewhere they
// resume on a pool thread. Whether the caller is on the main thread is taken when the awaiter is made.
class DelayAwaiter {
 public:
  explicit DelayAwaiter(double seconds);
  bool await_ready() const { return seconds_ <= 0 && context_ == nullptr; }
  void await_suspend(std::coroutine_handle<> continuation);
  void await_resume() const noexcept {}

 private:
  double seconds_;
  AsyncRuntime* runtime_;
  MainThreadDispatcher* context_;
};

// Resumes in the next frame's drain, on the main thread.
class NextFrameAwaiter {
 public:
  NextFrameAwaiter() : runtime_(&AsyncRuntime::RequireCurrent()) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> continuation);
  void await_resume() const noexcept {}

 private:
  AsyncRuntime* runtime_;
};

// From the main thread, moves the rest onto a pool thread; elsewhere goes on at once.
class ToThreadPoolAwaiter {
 public:
  ToThreadPoolAwaiter() : runtime_(&AsyncRuntime::RequireCurrent()) {}
  bool await_ready() const { return !runtime_->IsMainThread(); }
  void await_suspend(std::coroutine_handle<> continuation);
  void await_resume() const noexcept {}

 private:
  AsyncRuntime* runtime_;
};

// From another thread, moves the rest onto the main thread (through the dispatcher); there goes on at once.
class ToMainThreadAwaiter {
 public:
  ToMainThreadAwaiter() : runtime_(&AsyncRuntime::RequireCurrent()) {}
  bool await_ready() const { return runtime_->IsMainThread(); }
  void await_suspend(std::coroutine_handle<> continuation);
  void await_resume() const noexcept {}

 private:
  AsyncRuntime* runtime_;
};

// Waits for an engine operation, looking once per frame.
class OperationAwaiter {
 public:
  explicit OperationAwaiter(std::shared_ptr<IAsyncOperation> operation);
  bool await_ready() const { return operation_->IsDone(); }
  void await_suspend(std::coroutine_handle<> continuation);
  void await_resume() const noexcept {}

 private:
  AsyncRuntime* runtime_;
  std::shared_ptr<IAsyncOperation> operation_;
};

inline DelayAwaiter Delay(double seconds) { return DelayAwaiter(seconds); }
inline NextFrameAwaiter NextFrame() { return {}; }
inline ToThreadPoolAwaiter ToThreadPool() { return {}; }
inline ToMainThreadAwaiter ToMainThread() { return {}; }
inline OperationAwaiter WaitFor(const std::shared_ptr<IAsyncOperation>& operation) {
  return OperationAwaiter(operation);
}

}  // namespace engine
