#pragma once

#include <memory>
#include <string_view>

#include "engine/resources/ResourceStore.h"
#include "framework/configs/Parser.h"
#include "game/Shop/Configs/ShopConfigs.h"

namespace Game::Shop::testing {

// Shop configuration from the two texts, read as the configuration system reads them.
inline std::shared_ptr<ShopConfigs> MakeConfigs(std::string_view shop, std::string_view shopItems) {
  auto configs = std::make_shared<ShopConfigs>();
  const Corvath::Configs::Parser parser;
  configs->GeneralConfig = parser.ParseJson<GeneralConfig>(shop);
  configs->ShopItemsConfig = parser.ParseJson<ShopItemsConfig>(shopItems);
  return configs;
}

// The packaged default texts of "shop" and "shop_items".
inline std::shared_ptr<ShopConfigs> PackagedConfigs() {
  const engine::ResourceStore resources(engine::ResourceStore::PackagedRoot());
  return MakeConfigs(resources.LoadText("Configs/shop"), resources.LoadText("Configs/shop_items"));
}

// One "shop_items" entry as JSON.
inline std::string ItemJson(std::string_view id, bool isDefault, std::string_view condition, int target,
                            std::string_view purchaseType, int price) {
  return std::string(R"({"Id": ")") + std::string(id) + R"(", "IsDefault": )" + (isDefault ? "true" : "false") +
         R"(, "OpenToBuyData": {"OpenToBuyCondition": ")" + std::string(condition) +
         R"(", "TargetValue": )" + std::to_string(target) + R"(}, "PurchaseData": {"PurchaseType": ")" +
         std::string(purchaseType) + R"(", "Price": )" + std::to_string(price) + "}}";
}

}  // namespace Game::Shop::testing
