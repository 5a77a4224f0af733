#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game::Shop {

// The shop window and its parts: "ShopWindow", "ShopGroupView", "ShopGroupPageView", "ShopGroupTab",
// "ShopGroupTabDivider", "ShopItemView", "ShopItemPreview", "SortCubesShopItemPreview".
void RegisterShopTemplateTypes(engine::ComponentRegistry& registry);

}  // namespace Game::Shop
