#pragma once

#include "framework/Game/Flow/FlowSignals.h"
#include "game/Shared/ModePlaySubscriptions.h"

namespace Game {

// Listeners a sort service holds only while the sort mode is played.
using SortPlaySubscriptions = ModePlaySubscriptions<Flow::SwitchToSort>;

}  // namespace Game
