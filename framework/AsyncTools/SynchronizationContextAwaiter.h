#pragma once

#include "engine/async/MainThreadDispatcher.h"
#include "framework/AsyncTools/Awaiter.h"

namespace Corvath::Utils {

// Moves the rest of a step onto the thread of a dispatcher (in this engine, the main thread).
class SynchronizationContextAwaiter final : public Awaiter {
 public:
  explicit SynchronizationContextAwaiter(engine::MainThreadDispatcher* context) : context_(context) {}

  bool IsCompleted() const override { return context_ == nullptr || context_->IsMainThread(); }
  void OnCompleted(std::function<void()> continuation) override { context_->Post(std::move(continuation)); }

 private:
  engine::MainThreadDispatcher* context_;
};

}  // namespace Corvath::Utils
