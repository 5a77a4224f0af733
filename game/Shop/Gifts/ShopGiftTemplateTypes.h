#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game::Shop {

// The claim window of a box-gifted item: "ClaimGiftedShopItemWindow" ("windowOpeningAnimation",
// "claimWindowAdBuyButton", "itemContainer" (paths); "declineButtons" decline the item) and
// "ClaimWindowAdBuyButton" ("buyingSource"; "buyButtons" take the window's item).
void RegisterShopGiftTemplateTypes(engine::ComponentRegistry& registry);

}  // namespace Game::Shop
