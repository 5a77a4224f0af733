#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game::InAppPurchases {

// "NoAdsOfferWindow", "NoAdsBanner", "RemoveAdsButton" and "RestorePurchasesButton".
void RegisterNoAdsTemplates(engine::ComponentRegistry& registry);

}  // namespace Game::InAppPurchases
