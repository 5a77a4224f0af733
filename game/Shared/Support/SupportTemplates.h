#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game {

// "MordaneSupportWindow" and "OpenSupportButton".
void RegisterSupportTemplates(engine::ComponentRegistry& registry);

}  // namespace Game
