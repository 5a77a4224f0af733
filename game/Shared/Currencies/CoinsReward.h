#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "framework/Currencies/MoneyFactory.h"
#include "framework/Shared/Wallet/IWallet.h"
#include "game/Shared/Currencies/Coin.h"
#include "game/Shared/Currencies/CoinRewardConfig.h"

namespace Game {

// A coin reward: works out how many coins its source pays, remembers the amount and whether it was paid,
// and pays it into the wallet with its reason text.
class ICoinsReward {
 public:
  virtual ~ICoinsReward() = default;
  virtual std::int32_t Reward() const = 0;
  virtual Game::CoinSource CoinSource() const = 0;
  virtual bool Applied() const = 0;
  virtual bool Calculated() const = 0;
  virtual const std::string& AdditionalSourceInfo() const = 0;
  // Pays the calculated amount; the caller calculates first.
  virtual void Apply() = 0;
  // A new amount, not paid yet.
  virtual std::int32_t Calculate() = 0;
  virtual void NotApply() = 0;
  // Adds to the amount; an applied reward pays the difference at once.
  virtual void Increase(std::int32_t value) = 0;
};

// The rewards a rewarded ad pays.
class IGetMoreCoinsReward : public ICoinsReward {
 public:
  // True when the ad was watched and the reward paid.
  virtual engine::Task<bool> WatchAdToApply() = 0;
};

class ILevelReward : public ICoinsReward {};
class IStandardLevelReward : public ILevelReward {};
class IBoostCoinsReward : public IGetMoreCoinsReward {};
class INotEnoughCoinsReward : public IGetMoreCoinsReward {};
class IShopAdCoinsReward : public IGetMoreCoinsReward {};
// The coins of a finished challenge by its stars; the challenges feature implements it.
class IStarsCoinsReward : public IGetMoreCoinsReward {
 public:
  virtual void SetStars(std::int32_t stars) = 0;
};

// The shared bookkeeping of the rewards; `Base` is the reward's interface.
template <class Base>
class CoinsReward : public Base {
 public:
  CoinsReward(std::shared_ptr<Corvath::Wallet::IWallet> wallet,
              std::shared_ptr<Corvath::Currencies::MoneyFactory> money)
      : wallet_(std::move(wallet)), money_(std::move(money)) {}

  std::int32_t Reward() const override { return reward_; }
  bool Applied() const override { return applied_; }
  bool Calculated() const override { return calculated_; }
  const std::string& AdditionalSourceInfo() const override { return additionalSourceInfo_; }
  std::int32_t Calculate() override {
    reward_ = CalculateReward();
    applied_ = false;
    calculated_ = true;
    return reward_;
  }
  void Apply() override {
    Pay(reward_);
    applied_ = true;
  }
  void NotApply() override {
    applied_ = false;
    calculated_ = false;
  }
  void Increase(std::int32_t value) override {
    reward_ += value;
    if (applied_) Pay(value);
  }

 protected:
  virtual std::int32_t CalculateReward() = 0;
  void SetAdditionalSourceInfo(std::string info) { additionalSourceInfo_ = std::move(info); }

 private:
  // Nothing reaches the wallet for 0 coins (a source without a configured amount pays 0).
  void Pay(std::int32_t coins) {
    if (coins != 0) wallet_->Add(money_->Create<Coin>(coins), additionalSourceInfo_);
  }

  std::shared_ptr<Corvath::Wallet::IWallet> wallet_;
  std::shared_ptr<Corvath::Currencies::MoneyFactory> money_;
  std::int32_t reward_ = 0;
  bool applied_ = false;
  bool calculated_ = false;
  std::string additionalSourceInfo_;
};

// The configured amount of the source; 0, with a log line, when "coin_rewards" has no entry for it.
std::int32_t ConfiguredReward(const CoinRewardConfig& config, Game::CoinSource source);

}  // namespace Game
