/*
 * Gathers the three offer configurations in one object and offers lookups into them.
 * DescribeConfig ties each member to the key it is filled from. What a bundle contains and when it
 * is offered live in separate lists joined only by the bundle id, so a caller needing both makes
 * two lookups and checks each for null.
 */
#pragma once

#include <string_view>

#include "framework/configs/ConfigClass.h"
#include "game/Shared/Configs/IapConfigs/IapBundlesOffersConfig.h"
#include "game/Shared/Configs/IapConfigs/IapProductsConfig.h"
#include "game/Shared/Configs/IapConfigs/ProposalsLaddersConfig.h"

namespace Game {

// The offers' remote configuration, filled once at start.
struct IapConfigs {
  Game::IapProductsConfig IapProductsConfig;
  Game::IapBundlesOffersConfig IapBundlesOffersConfig;
  Game::ProposalsLaddersConfig ProposalsLaddersConfig;

  // Each the first entry whose id equals the argument ignoring case, or none.
  const IapBundleConfig* GetIapBundle(std::string_view bundleId) const;
  const IapPackConfig* GetIapPack(std::string_view packId) const;
  const IapProductConfig* GetIapProduct(std::string_view productId) const;
  const IapBundleOfferConfig* GetIapBundleOffer(std::string_view bundleId) const;

  static void DescribeConfig(Corvath::Configs::ConfigDescriber<IapConfigs>& config) {
    // The remote key is independent of the member's name: IapBundlesOffersConfig, for one, is read
    // from "product_bundles_offers".
    config.Json("IapProductsConfig", &IapConfigs::IapProductsConfig, {.key = "iap_products"})
        .Json("IapBundlesOffersConfig", &IapConfigs::IapBundlesOffersConfig, {.key = "product_bundles_offers"})
        .Json("ProposalsLaddersConfig", &IapConfigs::ProposalsLaddersConfig, {.key = "proposals_ladders"});
  }
};

}  // namespace Game
