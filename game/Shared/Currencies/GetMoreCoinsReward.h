/*
 * Pays coins for a rewarded ad in two steps: Calculate draws the amount and sets the reason, then
 * WatchAdToApply shows the ad and pays only if it was watched. The template holds that flow once,
 * and each concrete reward supplies its coin source, placement name and reason. The template
 * parameter is the reward's own interface, which is passed on to CoinsReward. The concrete classes
 * differ mainly in which level providers they ask for the reason.
 */
#pragma once

#include <memory>
#include <string>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/di/Injection.h"
#include "game/Shared/Currencies/CoinsReward.h"
#include "game/Shared/IChallengesLevelProvider.h"

namespace Game {

// A reward that a watched rewarded ad pays; the caller calculates it first, to show the amount.
template <class Base>
class GetMoreCoinsReward : public CoinsReward<Base> {
 public:
  GetMoreCoinsReward(std::shared_ptr<Corvath::Wallet::IWallet> wallet,
                     std::shared_ptr<Corvath::Currencies::MoneyFactory> money, std::shared_ptr<CoinRewardConfig> config,
                     std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser)
      : CoinsReward<Base>(std::move(wallet), std::move(money)),
        config_(std::move(config)),
        advertiser_(std::move(advertiser)) {}

  // Needs a calculated reward. The task uses this object again after the ad, so the object must
  // stay alive until the task ends. False means that no ad was ready or that it was not watched.
  engine::Task<bool> WatchAdToApply() override;

 protected:
  virtual std::string Placement() const = 0;
  virtual void SetupAdditionalInfo() = 0;
  // The reason is set along with the amount, so both describe the moment of the calculation and
  // not the end of the ad.
  std::int32_t CalculateReward() override {
    SetupAdditionalInfo();
    return ConfiguredReward(*config_, this->CoinSource());
  }

 private:
  std::shared_ptr<CoinRewardConfig> config_;
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
};

// Logs of the ad rewards.
void LogTryWatchAd(const std::string& placement);
void LogAdReward(bool watched);

template <class Base>
engine::Task<bool> GetMoreCoinsReward<Base>::WatchAdToApply() {
  // The local copy lives in the coroutine's frame, so the name stays valid during the wait for the
  // ad.
  const std::string placement = Placement();
  LogTryWatchAd(placement);
  // Returns before Apply or NotApply, so the calculated reward is kept and can be used for another
  // try.
  if (!advertiser_->IsRewardedAdReady()) co_return false;
  const Corvath::Ads::ShownAdResult shown = co_await advertiser_->ShowRewardedAd(placement);
  // Any other result, such as DisplayFailed, counts as not watched and drops the reward through
  // NotApply.
  const bool watched = shown.AdResult == Corvath::Ads::AdResult::Watched;
  LogAdReward(watched);
  if (watched) {
    this->Apply();
  } else {
    this->NotApply();
  }
  co_return watched;
}

// The boosted coins of a finished challenge or time-attack level.
class BoostCoinsReward final : public GetMoreCoinsReward<IBoostCoinsReward> {
 public:
  using Inject =
      engine::Constructor<std::shared_ptr<Corvath::Wallet::IWallet>, std::shared_ptr<Corvath::Currencies::MoneyFactory>,
                          std::shared_ptr<CoinRewardConfig>, std::shared_ptr<Corvath::Ads::IAdvertiser>,
                          std::shared_ptr<IChallengesLevelProvider>, std::shared_ptr<ITimeAttackLevelProvider>>;
  BoostCoinsReward(std::shared_ptr<Corvath::Wallet::IWallet> wallet,
                   std::shared_ptr<Corvath::Currencies::MoneyFactory> money, std::shared_ptr<CoinRewardConfig> config,
                   std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser, std::shared_ptr<IChallengesLevelProvider> challenges,
                   std::shared_ptr<ITimeAttackLevelProvider> timeAttack)
      : GetMoreCoinsReward(std::move(wallet), std::move(money), std::move(config), std::move(advertiser)),
        challenges_(std::move(challenges)),
        timeAttack_(std::move(timeAttack)) {}

  // Game:: is needed in the return type, because inside the class the method hides the enum of the
  // same name.
  Game::CoinSource CoinSource() const override { return CoinSource::BoostCoins; }

 protected:
  std::string Placement() const override { return "BoostCoins"; }
  void SetupAdditionalInfo() override;

 private:
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  // Consulted only when the current challenge is a time attack.
  std::shared_ptr<ITimeAttackLevelProvider> timeAttack_;
};

// The coins of the not-enough-coins window.
class NotEnoughCoinsReward final : public GetMoreCoinsReward<INotEnoughCoinsReward> {
 public:
  using Inject =
      engine::Constructor<std::shared_ptr<Corvath::Wallet::IWallet>, std::shared_ptr<Corvath::Currencies::MoneyFactory>,
                          std::shared_ptr<CoinRewardConfig>, std::shared_ptr<Corvath::Ads::IAdvertiser>,
                          std::shared_ptr<IChallengesLevelProvider>>;
  NotEnoughCoinsReward(std::shared_ptr<Corvath::Wallet::IWallet> wallet,
                       std::shared_ptr<Corvath::Currencies::MoneyFactory> money,
                       std::shared_ptr<CoinRewardConfig> config, std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser,
                       std::shared_ptr<IChallengesLevelProvider> challenges)
      : GetMoreCoinsReward(std::move(wallet), std::move(money), std::move(config), std::move(advertiser)),
        challenges_(std::move(challenges)) {}

  Game::CoinSource CoinSource() const override { return CoinSource::NotEnoughCoinsPopUp; }

 protected:
  std::string Placement() const override { return "NotEnoughCoins"; }
  // The reason ends in the challenge's number, or in 0 when there is no current challenge.
  void SetupAdditionalInfo() override;

 private:
  std::shared_ptr<IChallengesLevelProvider> challenges_;
};

// The shop's free coins.
class ShopAdCoinsReward final : public GetMoreCoinsReward<IShopAdCoinsReward> {
 public:
  using Inject =
      engine::Constructor<std::shared_ptr<Corvath::Wallet::IWallet>, std::shared_ptr<Corvath::Currencies::MoneyFactory>,
                          std::shared_ptr<CoinRewardConfig>, std::shared_ptr<Corvath::Ads::IAdvertiser>>;
  using GetMoreCoinsReward::GetMoreCoinsReward;

  Game::CoinSource CoinSource() const override { return CoinSource::ShopAdCoins; }

 protected:
  std::string Placement() const override { return "ShopAdCoins"; }
  // Needs no provider, since the reason is the same for each payment.
  void SetupAdditionalInfo() override { SetAdditionalSourceInfo("ShopAdCoins"); }
};

}  // namespace Game
