#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game {

// The time-attack tutorial's window and timer flight that its template names.
struct TimeAttackTutorialTemplateTypes {
  static void Register(engine::ComponentRegistry& registry);
};

}  // namespace Game
