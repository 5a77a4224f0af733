#pragma once

#include "framework/Shared/PlatformSpecific/RateUsWindow.h"

namespace Game {

// The game's rate-us window (its rating flow fires the rate-us outcome signals).
class MordaneRateUsWindow final : public VelloricGames::PlatformSpecific::RateUsWindow {};

}  // namespace Game
