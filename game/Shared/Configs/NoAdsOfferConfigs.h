#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/configs/ConfigJson.h"

namespace Game {

// "no_ads_offer": when the remove-ads offer may show, and the store products that count as the purchase.
struct NoAdsOfferConfigs {
  bool IsOfferEnabled = false;
  // The smallest summed level at which the offer may show.
  std::int32_t MinLevel = 0;
  std::int32_t LevelsGapToNextOffer = 0;
  std::vector<std::string> NoAdsProductsList;
  std::vector<std::string> NoAdsProductsListIos;
  // Shows after which the discounted product may replace the regular one.
  std::int32_t NoAdsShowCountBeforeDiscount = 0;
  std::string ActiveNoAdsDiscountId;
};
MORDANE_CONFIG_RECORD(NoAdsOfferConfigs, IsOfferEnabled, MinLevel, LevelsGapToNextOffer, NoAdsProductsList,
                      NoAdsProductsListIos, NoAdsShowCountBeforeDiscount, ActiveNoAdsDiscountId)

}  // namespace Game
