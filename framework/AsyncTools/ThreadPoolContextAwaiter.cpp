/*
 * Hands the continuation to the current runtime's pool when awaited on the main thread; any other
 * thread counts as already there.
 */
#include "framework/AsyncTools/ThreadPoolContextAwaiter.h"

#include "engine/async/AsyncRuntime.h"
#include "framework/AsyncTools/AsyncTools.h"

namespace Corvath::Utils {

bool ThreadPoolContextAwaiter::IsCompleted() const { return !AsyncTools::IsMainThread(); }

void ThreadPoolContextAwaiter::OnCompleted(std::function<void()> continuation) {
  engine::AsyncRuntime::RequireCurrent().Pool().Submit(std::move(continuation));
}

}  // namespace Corvath::Utils
