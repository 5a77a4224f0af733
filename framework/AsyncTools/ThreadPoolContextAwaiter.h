#pragma once

#include "framework/AsyncTools/Awaiter.h"

namespace Corvath::Utils {

// From the main thread, moves the rest of a step onto a pool thread; elsewhere goes on at once.
class ThreadPoolContextAwaiter final : public Awaiter {
 public:
  bool IsCompleted() const override;
  void OnCompleted(std::function<void()> continuation) override;
};

}  // namespace Corvath::Utils
