#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game {

// The sort HUD's window and view types that its templates name.
struct SortHudTemplateTypes {
  static void Register(engine::ComponentRegistry& registry);
};

}  // namespace Game
