/*
 * Turns shop signals into analytics events under the service tag. Subscribe registers a handler
 * for each signal, and the handlers add parameters in a fixed order from the signal, the main
 * router's last played mode, the purchase data, the wallet and the gift box statistics. None of
 * these values is cached here: they are read when the signal arrives, so an event shows the state
 * of that moment.
 */
#include "game/Analytics/ShopGameAnalytics.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/EnumNames.h"
#include "game/Shared/Currencies/Coin.h"
#include "game/Shared/GameMode.h"
#include "game/Shop/Logic/ShopSignals.h"

namespace Game {

using Corvath::Analytics::EnumName;
using Corvath::Analytics::Parameters;
using Shop::BuyingSource;
using Shop::PurchaseType;

ShopGameAnalytics::ShopGameAnalytics(std::shared_ptr<Corvath::Analytics::IAnalytics> analytics,
                                     std::shared_ptr<engine::SignalBus> signals,
                                     std::shared_ptr<GiftBoxSaver> giftBoxes,
                                     std::shared_ptr<Corvath::Wallet::IWallet> wallet,
                                     std::shared_ptr<GameAnalyticsEventRouter> mainRouter,
                                     std::shared_ptr<Shop::IItemPurchaseDataProvider> purchaseData)
    : SignalsAnalyticsRouter(std::move(analytics), std::move(signals)),
      giftBoxes_(std::move(giftBoxes)),
      wallet_(std::move(wallet)),
      mainRouter_(std::move(mainRouter)),
      purchaseData_(std::move(purchaseData)) {}

std::int32_t ShopGameAnalytics::GetLevelInfo(std::string_view mode) const {
  // The main router answers for these four mode names, matched exactly. Other text, such as "no
  // info" before a level was played, falls through to the status rule: 0 after a completed level,
  // otherwise 1.
  const std::array<std::string, 4> known{std::string(GameAnalyticsContext::kTimeAttackMode),
                                         std::string(GameAnalyticsContext::kChallengesMode),
                                         ToString(GameMode::Mordane), ToString(GameMode::Sort)};
  if (std::ranges::find(known, mode) != known.end()) return mainRouter_->GetLevelInfo(mode);
  return mainRouter_->Context().IsLevelCompletedStatus() ? 0 : 1;
}

// The handlers capture a plain `this`, so the router has to outlive the delivery of these signals.
void ShopGameAnalytics::Subscribe() {
  On<Shop::OpenShopWindow>([this](const Shop::OpenShopWindow& signal) {
    auto parameters = Parameters::Value().Add("source", engine::EnumToName(signal.Placement));
    // A shop opened from the settings sends its source alone. PauseShopButton with Sort at level 7
    // sends source, mode=Sort, level=7.
    if (signal.Placement != Shop::OpenShopButtonPlacement::SettingsShopButton) AddModeAndLevel(parameters);
    TrackService("OpenShop", parameters.Build());
  });
  On<Shop::ShopClosed>([this] { TrackService("CloseShop"); });
  SubscribeItems();
  On<Shop::GetMoreShopCoins>([this](const Shop::GetMoreShopCoins& signal) {
    Parameters parameters;
    AddModeAndLevel(parameters);
    // The balance is sent as it stands beside the offered coins and the two are not summed: 25
    // offered with 120 held gives addCoins=25, account=120.
    parameters.Add("addCoins", signal.Coins).Add("account", wallet_->GetAmountOf(Coin::Instance()));
    TrackService("ShopCoinButton", parameters.Build());
  });
  On<Shop::ShopTutorial>([this] {
    Parameters parameters;
    AddModeAndLevel(parameters);
    TrackService("ShopIntroTutorial", parameters.Add("result", "Complete").Build());
  });
}

// The same last played mode goes out under two keys: "mode" for an unlock or a declined gift,
// "lastMode" for the other item events. The key is part of each event's format, so keep it per
// event.
void ShopGameAnalytics::SubscribeItems() {
  On<Shop::ShopItemUnlocked>([this](const Shop::ShopItemUnlocked& signal) {
    TrackService("ItemUnlock", ItemParameters(signal.Id, "mode").Add("source", signal.Source).Build());
  });
  On<Shop::ShopItemBought>([this](const Shop::ShopItemBought& signal) {
    // A taken gift arrives as the same signal as a purchase. The return keeps it from being sent
    // as ItemBought too.
    if (signal.BuyingSource == BuyingSource::Gift) {
      TrackService("ItemDrop",
                   ItemParameters(signal.Id, "lastMode").Add("box", RankUpBoxCounter()).Add("result", "take").Build());
      return;
    }
    TrackService("ItemBought", ItemParameters(signal.Id, "lastMode").Add("price", Price(signal.Id)).Build());
  });
  On<Shop::ShopItemFailedToBuy>([this](const Shop::ShopItemFailedToBuy& signal) {
    if (signal.BuyingSource == BuyingSource::Gift) {
      // A declined gift counts the box it would have been.
      TrackService("ItemDrop",
                   ItemParameters(signal.Id, "mode").Add("box", RankUpBoxCounter() + 1).Add("result", "skip").Build());
      return;
    }
    // The purchase type is looked up by id and the one in the signal is not read. EnumName marks
    // the value as an enum, where a plain string would be sent as a string.
    auto parameters = Parameters::Value()
                          .Add("id", signal.Id)
                          .Add("purchaseType", EnumName{engine::EnumToName(purchaseData_->GetPurchaseType(signal.Id))});
    parameters.Add("lastMode", mainRouter_->LastPlayedMode()).Add("level", GetLevelInfo(mainRouter_->LastPlayedMode()));
    TrackService("ItemFailedToBuy", parameters.Build());
  });
  On<Shop::ShopItemSelected>([this](const Shop::ShopItemSelected& signal) {
    if (signal.CanBeApplied) TrackService("ItemSelected", ItemParameters(signal.Id, "lastMode").Build());
  });
}

Parameters ShopGameAnalytics::ItemParameters(const std::string& id, const char* modeKey) const {
  const std::string& mode = mainRouter_->LastPlayedMode();
  // Add works in place and hands on a reference, so std::move lets the returned value be moved out
  // of the chain and not copied.
  return std::move(Parameters::Value().Add("id", id).Add(modeKey, mode).Add("level", GetLevelInfo(mode)));
}

void ShopGameAnalytics::AddModeAndLevel(Parameters& parameters) const {
  const std::string& mode = mainRouter_->LastPlayedMode();
  parameters.Add("mode", mode).Add("level", GetLevelInfo(mode));
}

Corvath::Analytics::ParameterValue ShopGameAnalytics::Price(const std::string& id) const {
  // Checked before the price, so a rewarded item sends the text whatever price is stored for it.
  if (purchaseData_->GetPurchaseType(id) == PurchaseType::Rewarded) return std::string("RewardedVideo");
  std::int32_t price = 0;
  // Set again after a failed lookup, so the result does not depend on what the call left in
  // `price`.
  if (!purchaseData_->TryGetPrice(id, price)) price = 0;
  return price;
}

std::int32_t ShopGameAnalytics::RankUpBoxCounter() const {
  const auto& stats = giftBoxes_->CurrentBoxSave().GiftBoxesStats;
  // Missing statistics and statistics without a rank-up entry both give 0. A taken gift then sends
  // box=0 and a declined one box=1.
  if (!stats) return 0;
  const auto rankUp = std::ranges::find(*stats, GiftSource::RankUpdate, &GiftBoxStatisticsData::GiftSource);
  return rankUp != stats->end() ? rankUp->Counter : 0;
}

}  // namespace Game
