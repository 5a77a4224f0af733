#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Corvath::Utils {

// The utilities' components as templates name them:
//   EnableSwitcher {id, onlyInDebug, listToSwitch: [paths of objects]}
//   VersionIndicator {prefix}
struct UtilsComponentTypes {
  static void Register(engine::ComponentRegistry& registry);
};

}  // namespace Corvath::Utils
