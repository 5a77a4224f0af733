#pragma once

#include <memory>

#include "engine/async/AsyncOperation.h"
#include "framework/AsyncTools/Awaiter.h"

namespace Corvath::Utils {

// Waits for an engine operation (a scene load, say), looking once per frame.
class AsyncOperationAwaiter final : public Awaiter {
 public:
  explicit AsyncOperationAwaiter(std::shared_ptr<engine::IAsyncOperation> asyncOp);

  bool IsCompleted() const override { return asyncOp_->IsDone(); }
  void OnCompleted(std::function<void()> continuation) override;
  // Runs the continuation when the operation is done, otherwise looks again in the next frame.
  void CheckForCompletion(std::function<void()> continuation);

 private:
  std::shared_ptr<engine::IAsyncOperation> asyncOp_;
};

}  // namespace Corvath::Utils
