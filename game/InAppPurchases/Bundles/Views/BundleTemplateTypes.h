#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game::InAppPurchases {

// The offer and claim windows of the bundles and their product view.
void RegisterBundleTemplates(engine::ComponentRegistry& registry);

}  // namespace Game::InAppPurchases
