#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game {

// The sort and challenge tutorials' types that their templates name: windows, the challenge cards' markers
// and the limit explanations' scene component.
struct SortTutorialTemplateTypes {
  static void Register(engine::ComponentRegistry& registry);
};

}  // namespace Game
