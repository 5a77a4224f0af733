#pragma once

#include "game/Shared/Views/Windows/PauseWindow.h"

namespace Game {

// The pause window of challenge play: the shell's pause window in a template of its own.
class ChallengePauseWindow final : public PauseWindow {};

}  // namespace Game
