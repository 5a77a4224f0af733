#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/di/Injection.h"
#include "game/InGameEvents/DailyChampionship/DCConfigs.h"
#include "game/InGameEvents/DailyChampionship/DCSaveableComponent.h"
#include "game/InGameEvents/Rewards/InGameEventRewardDispatch.h"

namespace Game {

class DCLeaderboard;

// The championship's coins: source InGameEventCompletion, reason "DailyChampionshipEventCompleted_" and the
// last passed event's id.
class GoldCoinDCEventReward final : public GoldCoinInGameEventReward {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Wallet::IWallet>, std::shared_ptr<Corvath::Currencies::MoneyFactory>,
                                     std::shared_ptr<IInGameEventRewardWindows>, std::shared_ptr<DCSaveableComponent>>;
  GoldCoinDCEventReward(std::shared_ptr<Corvath::Wallet::IWallet> wallet,
                        std::shared_ptr<Corvath::Currencies::MoneyFactory> money,
                        std::shared_ptr<IInGameEventRewardWindows> windows,
                        std::shared_ptr<DCSaveableComponent> championship)
      : GoldCoinInGameEventReward(std::move(wallet), std::move(money), std::move(windows)),
        championship_(std::move(championship)) {}

  Game::CoinSource CoinSource() const override { return CoinSource::InGameEventCompletion; }

 protected:
  std::int32_t CalculateReward() override;

 private:
  std::shared_ptr<DCSaveableComponent> championship_;
};

// The reward of the last passed event by the player's final place. It is kept in the save until collected,
// so a restart between the end and the collect button does not lose it.
class DCRewardProvider final {
 public:
  using Inject = engine::Constructor<std::shared_ptr<DCConfigs>, std::shared_ptr<DCSaveableComponent>,
                                     std::shared_ptr<DCLeaderboard>, std::shared_ptr<GoldCoinDCEventReward>,
                                     std::shared_ptr<IRankPointsInGameEventReward>,
                                     std::shared_ptr<IRedGiftBoxInGameEventReward>,
                                     std::shared_ptr<IGreenGiftBoxInGameEventReward>,
                                     std::shared_ptr<IBoosterInGameEventReward>>;
  DCRewardProvider(std::shared_ptr<DCConfigs> configs, std::shared_ptr<DCSaveableComponent> championship,
                   std::shared_ptr<DCLeaderboard> leaderboard, std::shared_ptr<GoldCoinDCEventReward> goldCoins,
                   std::shared_ptr<IRankPointsInGameEventReward> rankPoints,
                   std::shared_ptr<IRedGiftBoxInGameEventReward> redGiftBox,
                   std::shared_ptr<IGreenGiftBoxInGameEventReward> greenGiftBox,
                   std::shared_ptr<IBoosterInGameEventReward> booster)
      : configs_(std::move(configs)),
        championship_(std::move(championship)),
        leaderboard_(std::move(leaderboard)),
        appliers_{std::move(rankPoints), std::move(redGiftBox), std::move(greenGiftBox), std::move(goldCoins),
                  std::move(booster)} {}

  // The uncollected reward of the last passed event, or none.
  const std::optional<Game::Reward>& Reward() const { return championship_->PendingReward(); }
  // Works out the reward of the last passed event at its end; an error leaves no reward (logged).
  void CalculatePlayerReward(Corvath::Saves::UtcTime now);
  // Grants the kept reward once and forgets it; nothing without one.
  void ApplyToPlayer();

 private:
  std::optional<Game::Reward> RewardByPlace(Corvath::Saves::UtcTime now);

  std::shared_ptr<DCConfigs> configs_;
  std::shared_ptr<DCSaveableComponent> championship_;
  std::shared_ptr<DCLeaderboard> leaderboard_;
  InGameEventRewardAppliers appliers_;
};

}  // namespace Game
