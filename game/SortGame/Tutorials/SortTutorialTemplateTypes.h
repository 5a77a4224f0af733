#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game {

// The sort tutorials' window types that their templates name.
struct SortTutorialTemplateTypes {
  static void Register(engine::ComponentRegistry& registry);
};

}  // namespace Game
