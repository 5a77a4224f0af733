/*
 * Turns a finished level into coins: the command calculates the reward, and a separate Apply pays
 * it and announces the total. The reward keeps the amount and reason between the two, so both
 * steps have to work on the same object. Increase may come on either side of Apply. Listeners
 * receive the whole sum each time, not the part added last.
 */
#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Flow/LockableCommand.h"
#include "game/Shared/Currencies/CoinsReward.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/ILevelProvider.h"

namespace Game {

// The coins of a finished normal or time-attack level.
class StandardLevelReward final : public CoinsReward<IStandardLevelReward> {
 public:
  using Inject =
      engine::Constructor<std::shared_ptr<Corvath::Wallet::IWallet>, std::shared_ptr<Corvath::Currencies::MoneyFactory>,
                          std::shared_ptr<CoinRewardConfig>, std::shared_ptr<ILevelProvider>,
                          std::shared_ptr<IChallengesLevelProvider>, std::shared_ptr<ITimeAttackLevelProvider>,
                          std::shared_ptr<engine::SignalBus>>;
  StandardLevelReward(std::shared_ptr<Corvath::Wallet::IWallet> wallet,
                      std::shared_ptr<Corvath::Currencies::MoneyFactory> money,
                      std::shared_ptr<CoinRewardConfig> config, std::shared_ptr<ILevelProvider> levels,
                      std::shared_ptr<IChallengesLevelProvider> challenges,
                      std::shared_ptr<ITimeAttackLevelProvider> timeAttack,
                      std::shared_ptr<engine::SignalBus> signalBus)
      : CoinsReward(std::move(wallet), std::move(money)),
        config_(std::move(config)),
        levels_(std::move(levels)),
        challenges_(std::move(challenges)),
        timeAttack_(std::move(timeAttack)),
        signalBus_(std::move(signalBus)) {}

  Game::CoinSource CoinSource() const override { return CoinSource::LevelCompletion; }
  // Announces the level's coins as LevelEndedCoins.
  void Apply() override;
  // An increase of 20 on an applied 10 announces 30; before Apply it only raises the amount.
  void Increase(std::int32_t value) override;

 protected:
  std::int32_t CalculateReward() override;

 private:
  void AnnounceCoins();

  std::shared_ptr<CoinRewardConfig> config_;
  std::shared_ptr<ILevelProvider> levels_;
  // Decides whether a time attack is running; only then is timeAttack_ asked for its level.
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  std::shared_ptr<ITimeAttackLevelProvider> timeAttack_;
  std::shared_ptr<engine::SignalBus> signalBus_;
};

// The completing level's step that works out its coins; never holds its sequence.
class CalculateStandardLevelRewardCommand final : public Corvath::Commands::LockableCommand {
 public:
  // Has to run before Perform, which uses the reward without a check.
  void Inject(std::shared_ptr<IStandardLevelReward> reward) { reward_ = std::move(reward); }

 protected:
  // Drops the returned amount, since the reward holds it for Apply.
  void Perform() override { reward_->Calculate(); }

 private:
  std::shared_ptr<IStandardLevelReward> reward_;
};

}  // namespace Game
