#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game {

// The boosters' HUD buttons as template types: "UndoView" ("button", "undoCount", "watchAdImage", "icon",
// "undoOn", "undoOff", "undoOnTextColor", "undoOffTextColor") and "AdditionalBottleView" ("button",
// "adView", "countImage", "countText", "icon", "additionalBottleOn", "additionalBottleOff"); paths run from
// the template's root.
class BoosterViewTemplateTypes {
 public:
  static void Register(engine::ComponentRegistry& registry);
};

}  // namespace Game
