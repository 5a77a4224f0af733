#include "framework/AsyncTools/DelayAwaiter.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/async/Awaiters.h"
#include "framework/AsyncTools/AsyncTools.h"

namespace Corvath::Utils {

DelayAwaiter::DelayAwaiter(float seconds)
    : seconds_(seconds), context_(AsyncTools::IsMainThread() ? AsyncTools::MainThreadContext() : nullptr) {}

int DelayAwaiter::Milliseconds(float seconds) {
  // Converting an out-of-range float to int is undefined; a longer wait is held at the longest timer.
  const double milliseconds = std::trunc(static_cast<double>(seconds) * 1000.0);
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  if (!(milliseconds > 0)) return 0;
  return milliseconds >= kMax ? std::numeric_limits<std::int32_t>::max() : static_cast<int>(milliseconds);
}

void DelayAwaiter::OnCompleted(std::function<void()> continuation) {
  engine::ContinueAfter(engine::AsyncRuntime::RequireCurrent(), Milliseconds(seconds_) / 1000.0, context_,
                        std::move(continuation));
}

}  // namespace Corvath::Utils
