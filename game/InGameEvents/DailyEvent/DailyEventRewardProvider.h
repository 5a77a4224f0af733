/*
 * Ties the claim signal to the reward appliers and adds a coin reward that labels its payments.
 * Injection builds both classes; the provider puts the daily coin reward in the coin slot of its
 * applier set, so coins granted from here carry the daily source. Nothing is granted until
 * Initialize has subscribed.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "game/InGameEvents/InGameEventsSaveComponent.h"
#include "game/InGameEvents/Rewards/InGameEventRewardDispatch.h"

namespace Game {

// The daily event's coins: source DailyEventReward, reason "DailyEventRewardClaimed_" and the current
// event's id.
class GoldCoinDailyEventReward final : public GoldCoinInGameEventReward {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Wallet::IWallet>, std::shared_ptr<Corvath::Currencies::MoneyFactory>,
                                     std::shared_ptr<IInGameEventRewardWindows>, std::shared_ptr<InGameEventsSaveComponent>>;
  GoldCoinDailyEventReward(std::shared_ptr<Corvath::Wallet::IWallet> wallet,
                           std::shared_ptr<Corvath::Currencies::MoneyFactory> money,
                           std::shared_ptr<IInGameEventRewardWindows> windows,
                           std::shared_ptr<InGameEventsSaveComponent> events)
      : GoldCoinInGameEventReward(std::move(wallet), std::move(money), std::move(windows)), events_(std::move(events)) {}

  Game::CoinSource CoinSource() const override { return CoinSource::DailyEventReward; }

 protected:
  // Sets the source info first and then returns LastAmount() unchanged, so the label is in place
  // before the caller gets the amount.
  std::int32_t CalculateReward() override;

 private:
  // Read at calculation time to find the running event, so the label follows the event that runs
  // at the grant.
  std::shared_ptr<InGameEventsSaveComponent> events_;
};

// Grants each claimed milestone through the live events' appliers (the amount's fraction dropped).
class DailyEventRewardProvider final : public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<IRankPointsInGameEventReward>,
                                     std::shared_ptr<IRedGiftBoxInGameEventReward>,
                                     std::shared_ptr<IGreenGiftBoxInGameEventReward>,
                                     std::shared_ptr<GoldCoinDailyEventReward>, std::shared_ptr<IBoosterInGameEventReward>>;
  DailyEventRewardProvider(std::shared_ptr<engine::SignalBus> signalBus,
                           std::shared_ptr<IRankPointsInGameEventReward> rankPoints,
                           std::shared_ptr<IRedGiftBoxInGameEventReward> redGiftBox,
                           std::shared_ptr<IGreenGiftBoxInGameEventReward> greenGiftBox,
                           std::shared_ptr<GoldCoinDailyEventReward> goldCoins,
                           std::shared_ptr<IBoosterInGameEventReward> booster)
      : signalBus_(std::move(signalBus)),
        appliers_{std::move(rankPoints), std::move(redGiftBox), std::move(greenGiftBox), std::move(goldCoins),
                  std::move(booster)} {}

  // The handler captures this provider, so the subscription must not outlive it; claimed_ holds it
  // for that reason.
  void Initialize() override;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  // Filled by position in the constructor: rank points, red box, green box, coins, booster. The
  // order must match the fields of the struct.
  InGameEventRewardAppliers appliers_;
  // Declared last and therefore destroyed first: listening ends before the appliers that the
  // handler uses are released.
  engine::Subscription claimed_;
};

}  // namespace Game
