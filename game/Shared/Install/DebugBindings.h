#pragma once

#include "engine/di/DiContainer.h"

namespace Game::Debug {

// The services the debug components read that no other module binds (the app instance id, the two modes'
// stage records), and in the development configuration the per-frame step of the debug hot keys.
void BindGameDebugServices(engine::DiContainer& container);

}  // namespace Game::Debug
