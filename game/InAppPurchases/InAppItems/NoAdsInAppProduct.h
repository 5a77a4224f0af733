#pragma once

#include <memory>
#include <string>

#include "ads/Advertiser/AdsConfigs.h"
#include "ads/Advertiser/IAdDisabler.h"
#include "engine/di/Injection.h"
#include "game/InAppPurchases/InAppItems/IInAppProduct.h"
#include "game/Shared/Configs/IapConfigs/IapConfigs.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/GameActionPointsController/GameParametersSaver.h"

namespace Game::InAppPurchases {

// Whether the discounted remove-ads product replaces the regular one at this opening of the offer: after
// the first b openings at full price, d with the discount, then b at full price again, and so on.
bool IsNoAdsDiscountActive(const NoAdsOfferConfigs& offer, const IapConfigs& iap, std::int32_t offerCount);

// The remove-ads product: its id follows the discount rule at the moment it is read.
class NoAdsInAppProduct final : public INonConsumableInAppProduct {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Ads::AdsConfigs>, std::shared_ptr<MordaneConfigs>,
                                     std::shared_ptr<IapConfigs>, std::shared_ptr<GameParametersSaver>,
                                     std::shared_ptr<Corvath::Ads::IAdDisabler>>;
  NoAdsInAppProduct(std::shared_ptr<Corvath::Ads::AdsConfigs> ads, std::shared_ptr<MordaneConfigs> game,
                    std::shared_ptr<IapConfigs> iap, std::shared_ptr<GameParametersSaver> parameters,
                    std::shared_ptr<Corvath::Ads::IAdDisabler> adDisabler)
      : ads_(std::move(ads)),
        game_(std::move(game)),
        iap_(std::move(iap)),
        parameters_(std::move(parameters)),
        adDisabler_(std::move(adDisabler)) {}

  std::string Id() const override;
  void SetBought() override { adDisabler_->RemoveAds(); }
  bool RemovesAds() const override { return true; }
  bool IsNoAdsDiscountActive() const;
  // The regular product's id, whatever the discount.
  std::string DefaultId() const { return ads_->General.NoAdsIapProductId.value_or(""); }

 private:
  std::shared_ptr<Corvath::Ads::AdsConfigs> ads_;
  std::shared_ptr<MordaneConfigs> game_;
  std::shared_ptr<IapConfigs> iap_;
  std::shared_ptr<GameParametersSaver> parameters_;
  std::shared_ptr<Corvath::Ads::IAdDisabler> adDisabler_;
};

}  // namespace Game::InAppPurchases
