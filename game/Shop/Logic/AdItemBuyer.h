#pragma once

#include <memory>

#include "ads/Advertiser/IAdvertiser.h"
#include "game/Shop/Logic/IItemBuyer.h"

namespace Game::Shop {

// Pays an item with a watched rewarded ad. Without an advertiser no ad is ever ready.
class AdItemBuyer final : public ItemBuyer {
 public:
  explicit AdItemBuyer(std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser)
      : ItemBuyer("Shop"), advertiser_(std::move(advertiser)) {}

  bool CanBuy(const IShopItem& shopItem) override;
  engine::Task<bool> TryBuy(const IShopItem& shopItem) override;

 private:
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
};

}  // namespace Game::Shop
