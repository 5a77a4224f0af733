/*
 * Adds a payout by stars to the ad-boost behaviour of GetMoreCoinsReward. The star count is handed
 * over through SetStars and read when CalculateReward runs, so it has to be set first. The two
 * level providers serve the source label, and the configs hold the list of payouts.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/di/Injection.h"
#include "game/Challenges/ChallengeConfigs.h"
#include "game/Shared/Currencies/GetMoreCoinsReward.h"
#include "game/Shared/IChallengesLevelProvider.h"

namespace Game {

// The boost of a won challenge paid by its stars, for a watched rewarded ad. A star count with no entry in
// the list pays nothing.
class StarsCoinsReward final : public GetMoreCoinsReward<IStarsCoinsReward> {
 public:
  using Inject =
      engine::Constructor<std::shared_ptr<Corvath::Wallet::IWallet>, std::shared_ptr<Corvath::Currencies::MoneyFactory>,
                          std::shared_ptr<CoinRewardConfig>, std::shared_ptr<Corvath::Ads::IAdvertiser>,
                          std::shared_ptr<IChallengesLevelProvider>, std::shared_ptr<ITimeAttackLevelProvider>,
                          std::shared_ptr<ChallengeConfigs>>;
  // Inject repeats these parameter types in the same order, so a change to one list needs the same
  // change in the other.
  StarsCoinsReward(std::shared_ptr<Corvath::Wallet::IWallet> wallet,
                   std::shared_ptr<Corvath::Currencies::MoneyFactory> money, std::shared_ptr<CoinRewardConfig> config,
                   std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser,
                   std::shared_ptr<IChallengesLevelProvider> challenges,
                   std::shared_ptr<ITimeAttackLevelProvider> timeAttack, std::shared_ptr<ChallengeConfigs> configs)
      : GetMoreCoinsReward(std::move(wallet), std::move(money), std::move(config), std::move(advertiser)),
        challenges_(std::move(challenges)),
        timeAttack_(std::move(timeAttack)),
        configs_(std::move(configs)) {}

  Game::CoinSource CoinSource() const override { return CoinSource::BoostCoins; }
  void SetStars(std::int32_t stars) override { stars_ = stars; }

 protected:
  // The same placement serves time-attack levels too; only the additional source info tells the
  // two apart.
  std::string Placement() const override { return "ChallengeCompletedBoostCoins"; }
  void SetupAdditionalInfo() override;
  std::int32_t CalculateReward() override;

 private:
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  std::shared_ptr<ITimeAttackLevelProvider> timeAttack_;
  std::shared_ptr<ChallengeConfigs> configs_;
  // Until SetStars is called the payout is looked up for 0 stars.
  std::int32_t stars_ = 0;
};

}  // namespace Game
