#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game {

// The sort field's component types that its templates name (bottle, cube, slot marker, level area parts),
// with their JSON properties. The level area's parts and the bottle parts that need services are injected
// from the application container as the template is built.
struct SortTemplateTypes {
  static void Register(engine::ComponentRegistry& registry);
};

}  // namespace Game
