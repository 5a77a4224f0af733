#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/di/Injection.h"
#include "framework/Scripts/Flow/LockableCommand.h"
#include "game/Shared/Currencies/CoinsReward.h"
#include "game/Shared/IChallengesLevelProvider.h"

namespace Game {

class IChallengeLevelReward : public ILevelReward {};

// The coins the challenge being played pays (0 once it was won); none when no loaded challenge is the current
// one. The challenges feature answers.
class ICurrentChallengeCoins {
 public:
  virtual ~ICurrentChallengeCoins() = default;
  virtual std::optional<std::int32_t> CurrentChallengeCoins() const = 0;
};

// The coins of a won challenge: its own reward, paid with "Challenge_Completed_{0}".
class ChallengeLevelReward final : public CoinsReward<IChallengeLevelReward> {
 public:
  using Inject =
      engine::Constructor<std::shared_ptr<Corvath::Wallet::IWallet>, std::shared_ptr<Corvath::Currencies::MoneyFactory>,
                          std::shared_ptr<IChallengesLevelProvider>, std::shared_ptr<ICurrentChallengeCoins>>;
  ChallengeLevelReward(std::shared_ptr<Corvath::Wallet::IWallet> wallet,
                       std::shared_ptr<Corvath::Currencies::MoneyFactory> money,
                       std::shared_ptr<IChallengesLevelProvider> challenges, std::shared_ptr<ICurrentChallengeCoins> coins)
      : CoinsReward(std::move(wallet), std::move(money)), challenges_(std::move(challenges)), coins_(std::move(coins)) {}

  Game::CoinSource CoinSource() const override { return CoinSource::ChallengeCompleting; }

 protected:
  // An unknown challenge pays nothing, with an error line.
  std::int32_t CalculateReward() override;

 private:
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  std::shared_ptr<ICurrentChallengeCoins> coins_;
};

// The challenge start's step that works out the challenge's coins; a time-attack level has none.
class CalculateChallengeLevelRewardCommand final : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::shared_ptr<IChallengeLevelReward> reward, std::shared_ptr<IChallengesLevelProvider> challenges) {
    reward_ = std::move(reward);
    challenges_ = std::move(challenges);
  }

 protected:
  void Perform() override;

 private:
  std::shared_ptr<IChallengeLevelReward> reward_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
};

}  // namespace Game
