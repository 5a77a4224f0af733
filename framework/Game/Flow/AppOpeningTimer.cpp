/*
 * Turns the seconds since Initialize into whole milliseconds, rounded to the nearest: 1.2346 s
 * gives 1235 ms.
 */
#include "framework/Game/Flow/AppOpeningTimer.h"

#include <cmath>

namespace Game::Flow {

void AppOpeningTimer::Stop() {
  duration_ = std::chrono::milliseconds(std::llround((clock_.RealtimeSeconds() - startSeconds_) * 1000.0));
}

}  // namespace Game::Flow
