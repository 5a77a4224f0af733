#pragma once

#include "framework/AsyncTools/Awaiter.h"
#include "framework/AsyncTools/NextFrameHelper.h"

namespace Corvath::Utils {

// Resumes in the next frame's drain of the next-frame jobs.
class NextFrameAwaiter final : public Awaiter {
 public:
  bool IsCompleted() const override { return false; }
  void OnCompleted(std::function<void()> continuation) override { NextFrameHelper::Enqueue(std::move(continuation)); }
};

}  // namespace Corvath::Utils
