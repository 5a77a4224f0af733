/*
 * Decides whether the remove-ads product sells under its discount id, from the saved offer count
 * and the discount's bundle setting; Id() works this out again at each read.
 */
#include "game/InAppPurchases/InAppItems/NoAdsInAppProduct.h"

#include <algorithm>

namespace Game::InAppPurchases {

bool IsNoAdsDiscountActive(const NoAdsOfferConfigs& offer, const IapConfigs& iap, std::int32_t offerCount) {
  const auto& settings = iap.IapBundlesOffersConfig.BundleOfferConfigs;
  // Exact: the discount id names its bundle setting as written.
  const auto found = std::find_if(settings.begin(), settings.end(),
                                  [&](const auto& entry) { return entry.BundleId == offer.ActiveNoAdsDiscountId; });
  if (found == settings.end()) return false;
  // Widened to 64 bits so that b + d cannot overflow.
  const std::int64_t c = offerCount;
  const std::int64_t b = offer.NoAdsShowCountBeforeDiscount;
  const std::int64_t d = found->BundleOfferShowCountDuration;
  if (c - b < 1) return false;
  const std::int64_t n = b + d;
  // With b = 3 and d = 2, n is 5: c = 8 leaves r = 3 and 2 < 2 fails, c = 9 gives 1 < 2, and c =
  // 10 gives r = 0, so 9 and 10 are discounted. When n is 0 the division is avoided.
  const std::int64_t r = n == 0 ? c : c % n;
  return r == 0 || n - r < d;
}

bool NoAdsInAppProduct::IsNoAdsDiscountActive() const {
  return InAppPurchases::IsNoAdsDiscountActive(game_->NoAdsOfferConfigs, *iap_, parameters_->Save().NoAdsOfferCount);
}

std::string NoAdsInAppProduct::Id() const {
  return IsNoAdsDiscountActive() ? game_->NoAdsOfferConfigs.ActiveNoAdsDiscountId : DefaultId();
}

}  // namespace Game::InAppPurchases
