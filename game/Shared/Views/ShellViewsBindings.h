#pragma once

#include "engine/di/DiContainer.h"

namespace Game {

// The services and designer settings of the shell's level-end, pause and service windows.
void BindShellViews(engine::DiContainer& container);

}  // namespace Game
