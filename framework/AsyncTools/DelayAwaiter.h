#pragma once

#include "engine/async/MainThreadDispatcher.h"
#include "framework/AsyncTools/Awaiter.h"

namespace Corvath::Utils {

// Waits a number of seconds of real time, counted in whole milliseconds (truncated toward zero, at most the
// 32-bit range). Made on the main thread it resumes there, through the dispatcher; made elsewhere it resumes
// on the pool thread that serves the timer.
class DelayAwaiter final : public Awaiter {
 public:
  explicit DelayAwaiter(float seconds);

  bool IsCompleted() const override { return seconds_ <= 0; }
  void OnCompleted(std::function<void()> continuation) override;

  // The timer length: seconds × 1000, truncated toward zero and kept within the 32-bit range.
  static int Milliseconds(float seconds);

 private:
  float seconds_;
  engine::MainThreadDispatcher* context_;
};

}  // namespace Corvath::Utils
