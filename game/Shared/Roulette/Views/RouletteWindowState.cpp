/*
 * Answers whether a roulette window is open by a fresh lookup by type on each call, with no cached
 * flag.
 */
#include "game/Shared/Roulette/Views/RouletteWindowState.h"

#include "game/Shared/Roulette/Views/RouletteWindow.h"

namespace Game {

bool RouletteWindowState::IsRouletteWindowOpen() const { return windows_->FindWindow<RouletteWindow>() != nullptr; }

}  // namespace Game
