/*
 * Turns a suspended coroutine into a callback and hands it to the part of the runtime that will
 * resume it. Delays go to the timers or the next-frame queue, thread hops to the pool or the
 * dispatcher. Waiting for an operation is a cycle: ContinueWhenDone queues a look for the next
 * frame, and CheckWhenDone either finishes or queues another.
 */
#include "engine/async/Awaiters.h"

#include <stdexcept>

#include "engine/async/TaskState.h"

namespace engine {

void CheckWhenDone(AsyncRuntime& runtime, std::shared_ptr<IAsyncOperation> operation,
                   std::function<void()> continuation) {
  if (operation->IsDone()) {
    continuation();
    return;
  }
  ContinueWhenDone(runtime, std::move(operation), std::move(continuation));
}

void ContinueAfter(AsyncRuntime& runtime, double seconds, MainThreadDispatcher* context,
                   std::function<void()> continuation) {
  // The timer callback just passes the continuation on, so the awaiting code does not run inside
  // the timer poll.
  runtime.Timers().Schedule(seconds, [&runtime, context, continuation = std::move(continuation)]() mutable {
    if (context != nullptr) {
      context->Post(std::move(continuation));
    } else {
      runtime.Pool().Submit(std::move(continuation));
    }
  });
}

void ContinueWhenDone(AsyncRuntime& runtime, std::shared_ptr<IAsyncOperation> operation,
                      std::function<void()> continuation) {
  // A look queued during a drain is tagged with the current frame, so an unfinished operation
  // cannot keep that drain going.
  runtime.EnqueueNextFrame(
      [&runtime, operation = std::move(operation), continuation = std::move(continuation)]() mutable {
        CheckWhenDone(runtime, std::move(operation), std::move(continuation));
      });
}

DelayAwaiter::DelayAwaiter(double seconds)
    : seconds_(seconds),
      runtime_(&AsyncRuntime::RequireCurrent()),
      context_(runtime_->IsMainThread() ? &runtime_->Dispatcher() : nullptr) {}

void DelayAwaiter::await_suspend(std::coroutine_handle<> continuation) {
  // Reached on the main thread only, since await_ready lets a delay of zero or less through
  // elsewhere: Delay(-1) on a pool thread never suspends.
  if (seconds_ <= 0) {
    runtime_->EnqueueNextFrame(detail::ResumeLater(continuation));
  } else {
    ContinueAfter(*runtime_, seconds_, context_, detail::ResumeLater(continuation));
  }
}

void NextFrameAwaiter::await_suspend(std::coroutine_handle<> continuation) {
  runtime_->EnqueueNextFrame(detail::ResumeLater(continuation));
}

void ToThreadPoolAwaiter::await_suspend(std::coroutine_handle<> continuation) {
  runtime_->Pool().Submit(detail::ResumeLater(continuation));
}

void ToMainThreadAwaiter::await_suspend(std::coroutine_handle<> continuation) {
  runtime_->Dispatcher().Post(detail::ResumeLater(continuation));
}

OperationAwaiter::OperationAwaiter(std::shared_ptr<IAsyncOperation> operation)
    : runtime_(&AsyncRuntime::RequireCurrent()), operation_(std::move(operation)) {
  // Checked here because await_ready dereferences the operation.
  if (!operation_) throw std::invalid_argument("WaitFor needs an operation");
}

void OperationAwaiter::await_suspend(std::coroutine_handle<> continuation) {
  // await_ready has just found the operation unfinished, so the first look here waits for the next
  // frame.
  ContinueWhenDone(*runtime_, operation_, detail::ResumeLater(continuation));
}

}  // namespace engine
