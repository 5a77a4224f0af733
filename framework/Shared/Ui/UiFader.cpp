/*
 * Stops a transition partway: kills its tweens and, only if one was still unfinished, puts the
 * object back at rest.
 */
#include "framework/Shared/Ui/UiFader.h"

#include <algorithm>
#include <utility>

namespace Corvath::Ui {

void UiFader::StopRunning() {
  const bool running = std::any_of(running_.begin(), running_.end(), [](const engine::TweenHandle& tween) {
    return tween.IsActive() && !tween.IsComplete();
  });
  for (const engine::TweenHandle& tween : std::exchange(running_, {})) tween.Kill();
  // Emptied before the call, so the stored function can run at most once.
  auto restore = std::exchange(restore_, {});
  if (running && restore) restore();
}

void UiFader::Track(std::vector<engine::TweenHandle> tweens, std::function<void()> restore) {
  running_ = std::move(tweens);
  restore_ = std::move(restore);
}

}  // namespace Corvath::Ui
