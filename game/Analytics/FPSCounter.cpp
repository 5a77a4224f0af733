/*
 * Feeds each frame's unscaled duration to the sample and fires the statistics whenever it returns
 * any.
 */
#include "game/Analytics/FPSCounter.h"

#include "engine/loop/Time.h"

namespace Game {

void FPSCounter::Update() {
  if (const std::optional<FPSAnalyzed> analyzed = sample_.Record(engine::Time::UnscaledDeltaTime())) {
    signalBus_->Fire(*analyzed);
  }
}

}  // namespace Game
