#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/Shared/Wallet/IWallet.h"
#include "framework/analytics/ParameterValue.h"
#include "game/Analytics/GameAnalyticsEventRouter.h"
#include "game/Analytics/SignalsAnalyticsRouter.h"
#include "game/Shared/GiftBox/GiftBoxSaver.h"
#include "game/Shared/GiftType.h"
#include "game/Shop/Logic/IItemPurchaseDataProvider.h"

namespace Game {

// The skin shop: opening and closing it, items opened for purchase, bought, dropped from gift boxes,
// declined or failed, selections, the more-coins ad and the shop tutorial. Mode and level come from the main
// router's last played mode.
class ShopGameAnalytics final : public SignalsAnalyticsRouter {
 public:
  using Inject =
      engine::Constructor<std::shared_ptr<Corvath::Analytics::IAnalytics>, std::shared_ptr<engine::SignalBus>,
                          std::shared_ptr<GiftBoxSaver>, std::shared_ptr<Corvath::Wallet::IWallet>,
                          std::shared_ptr<GameAnalyticsEventRouter>, std::shared_ptr<Shop::IItemPurchaseDataProvider>>;
  ShopGameAnalytics(std::shared_ptr<Corvath::Analytics::IAnalytics> analytics,
                    std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<GiftBoxSaver> giftBoxes,
                    std::shared_ptr<Corvath::Wallet::IWallet> wallet,
                    std::shared_ptr<GameAnalyticsEventRouter> mainRouter,
                    std::shared_ptr<Shop::IItemPurchaseDataProvider> purchaseData);

  // The main router's rule, except that a mode it does not know gives 1 (0 while the status is that of a
  // won level) where the main router's gives -1.
  std::int32_t GetLevelInfo(std::string_view mode) const;

 protected:
  void Subscribe() override;

 private:
  void SubscribeItems();

  // `id`, then `modeKey` with the last played mode and "level" with its level number.
  Corvath::Analytics::Parameters ItemParameters(const std::string& id, const char* modeKey) const;
  // "mode" and "level" of the last played mode.
  void AddModeAndLevel(Corvath::Analytics::Parameters& parameters) const;
  // An integer coin price, or the text "RewardedVideo" for an item unlocked by a rewarded ad.
  Corvath::Analytics::ParameterValue Price(const std::string& id) const;
  // The counter of the rank-up gift boxes; 0 while the statistics hold none.
  std::int32_t RankUpBoxCounter() const;

  std::shared_ptr<GiftBoxSaver> giftBoxes_;
  std::shared_ptr<Corvath::Wallet::IWallet> wallet_;
  std::shared_ptr<GameAnalyticsEventRouter> mainRouter_;
  std::shared_ptr<Shop::IItemPurchaseDataProvider> purchaseData_;
};

}  // namespace Game
