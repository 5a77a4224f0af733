#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game::Shop {

// The shop window and its parts: "ShopWindow", "ShopGroupView", "ShopGroupPageView", "ShopGroupTab",
// "ShopGroupTabDivider", "ShopItemView", "ShopItemPreview", "SortCubesShopItemPreview", "ButtonTimer", "ShopMoreCoinsButton",
// "ReceivedShopItemPreviewWindow", "ShopDebugMiniPanel" (its "unlockButtons" open and own every item).
void RegisterShopTemplateTypes(engine::ComponentRegistry& registry);

// What the shell's windows hold of the shop: "OpenShopButton", "CoinsPanelOpenShopButton", "ShopReminder", and
// the wallet's coin counter they sit in.
void RegisterShopButtonTypes(engine::ComponentRegistry& registry);

}  // namespace Game::Shop
