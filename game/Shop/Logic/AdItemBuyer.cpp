/*
 * Treats a rewarded ad as the payment: buying succeeds only if an ad is ready and its result is
 * Watched.
 */
#include "game/Shop/Logic/AdItemBuyer.h"

#include <string>

#include "engine/core/Log.h"

namespace Game::Shop {

bool AdItemBuyer::CanBuy(const IShopItem&) { return advertiser_ && advertiser_->IsRewardedAdReady(); }

engine::Task<bool> AdItemBuyer::TryBuy(const IShopItem& shopItem) {
  if (!CanBuy(shopItem)) co_return false;
  // A copy, so a later SetPlacement cannot change it while the ad is awaited.
  const std::string placement = Placement();
  engine::Log::Info("[Shop] rewarded ad " + placement);
  const Corvath::Ads::ShownAdResult shown = co_await advertiser_->ShowRewardedAd(placement);
  co_return shown.AdResult == Corvath::Ads::AdResult::Watched;
}

}  // namespace Game::Shop
