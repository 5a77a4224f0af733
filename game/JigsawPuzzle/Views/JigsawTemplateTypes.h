#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game {

// The gallery's template types: "JigsawGalleryScreen".
void RegisterJigsawTemplates(engine::ComponentRegistry& registry);

}  // namespace Game
