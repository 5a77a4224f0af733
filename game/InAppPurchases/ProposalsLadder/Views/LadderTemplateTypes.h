#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game::InAppPurchases {

// The offer ladder's windows, its cards, connectors and rows, its buttons and "StarsAnimation" (stars,
// fadeDuration: the shortest and the longest fade).
void RegisterLadderTemplates(engine::ComponentRegistry& registry);
// "StarsAnimation" and the framework's "TweenAnimation" that the templates play, for their layout checks.
void RegisterLadderLayoutTypes(engine::ComponentRegistry& registry);

}  // namespace Game::InAppPurchases
