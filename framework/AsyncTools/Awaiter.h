#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "engine/async/TaskState.h"

namespace Corvath::Utils {

// Something a step can wait for: IsCompleted first; when false, OnCompleted arranges for the continuation to
// run later, exactly once; GetResult when the step goes on. co_await maps onto the three.
class Awaiter {
 public:
  virtual ~Awaiter() = default;

  virtual bool IsCompleted() const = 0;
  virtual void OnCompleted(std::function<void()> continuation) = 0;
  // Never fails.
  virtual void GetResult() {}

  Awaiter& GetAwaiter() { return *this; }

  bool await_ready() const { return IsCompleted(); }
  void await_suspend(std::coroutine_handle<> continuation) {
    OnCompleted(engine::detail::ResumeLater(continuation));
  }
  void await_resume() { GetResult(); }
};

using AwaiterPtr = std::shared_ptr<Awaiter>;

// Lets `co_await AsyncTools::GetAwaiter(1.5f)` await the awaiter the pointer holds.
inline Awaiter& operator co_await(const AwaiterPtr& awaiter) { return *awaiter; }

}  // namespace Corvath::Utils
