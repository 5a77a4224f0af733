/*
 * Connects an engine operation to the awaiter interface by handing the continuation to the current
 * runtime, which watches the operation until it is done.
 */
#include "framework/AsyncTools/AsyncOperationAwaiter.h"

#include <stdexcept>

#include "engine/async/Awaiters.h"

namespace Corvath::Utils {

AsyncOperationAwaiter::AsyncOperationAwaiter(std::shared_ptr<engine::IAsyncOperation> asyncOp)
    : asyncOp_(std::move(asyncOp)) {
  // Rejected here because IsCompleted dereferences the pointer without a check.
  if (!asyncOp_) throw std::invalid_argument("AsyncOperationAwaiter needs an operation");
}

void AsyncOperationAwaiter::OnCompleted(std::function<void()> continuation) {
  engine::ContinueWhenDone(engine::AsyncRuntime::RequireCurrent(), asyncOp_, std::move(continuation));
}

void AsyncOperationAwaiter::CheckForCompletion(std::function<void()> continuation) {
  engine::CheckWhenDone(engine::AsyncRuntime::RequireCurrent(), asyncOp_, std::move(continuation));
}

}  // namespace Corvath::Utils
