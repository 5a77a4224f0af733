#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game::InAppPurchases {

// "NoAdsOfferWindow", "NoAdsBanner" and "RemoveAdsButton".
void RegisterNoAdsTemplates(engine::ComponentRegistry& registry);

}  // namespace Game::InAppPurchases
