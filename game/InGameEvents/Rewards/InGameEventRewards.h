#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/di/Injection.h"
#include "engine/objects/Routine.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Utils/IRoutineProvider.h"
#include "game/InGameEvents/Rewards/IInGameEventRewardWindows.h"
#include "game/Shared/Currencies/CoinsReward.h"
#include "game/Shared/GiftBox/GiftBoxStatus.h"
#include "game/Shared/GiftBox/GiftBoxSystem.h"
#include "game/Shared/Rank/RankSystem.h"

namespace Game {

// Grants an amount of one reward kind of the live events and shows it in a small window.
class IInGameEventReward {
 public:
  virtual ~IInGameEventReward() = default;
  virtual void ApplyPlayerReward(std::int32_t amount) = 0;
};

class IRankPointsInGameEventReward : public IInGameEventReward {};
class IGoldCoinInGameEventReward : public IInGameEventReward, public ICoinsReward {};

// The gift-box appliers draw a box of their source, which each caller sets right before the grant.
class IGiftBoxInGameEventReward : public IInGameEventReward {
 public:
  virtual Game::GiftSource GiftSource() const = 0;
  virtual void SetGiftSource(Game::GiftSource source) = 0;
};
class IGreenGiftBoxInGameEventReward : public IGiftBoxInGameEventReward {};
class IRedGiftBoxInGameEventReward : public IGiftBoxInGameEventReward {};

class IBoosterInGameEventReward : public IInGameEventReward {
 public:
  using IInGameEventReward::ApplyPlayerReward;
  virtual void ApplyPlayerReward(std::int32_t amount, GiftType booster) = 0;
};

// Rank points: fires ScoreUpdated (the rank system adds them; a rank-up prepares its box), and one second
// later opens the rank window, with the oldest pending rank-up box when there is one.
class RankPointsPointsInGameEventReward final : public IRankPointsInGameEventReward {
 public:
  using Inject = engine::Constructor<std::shared_ptr<GiftBoxStatus>, std::shared_ptr<RankUpdateStatus>,
                                     std::shared_ptr<IInGameEventRewardWindows>, std::shared_ptr<engine::SignalBus>,
                                     std::shared_ptr<Corvath::Utils::IRoutineProvider>>;
  RankPointsPointsInGameEventReward(std::shared_ptr<GiftBoxStatus> giftBoxes,
                                    std::shared_ptr<RankUpdateStatus> rankUpdate,
                                    std::shared_ptr<IInGameEventRewardWindows> windows,
                                    std::shared_ptr<engine::SignalBus> signalBus,
                                    std::shared_ptr<Corvath::Utils::IRoutineProvider> routines)
      : giftBoxes_(std::move(giftBoxes)),
        rankUpdate_(std::move(rankUpdate)),
        windows_(std::move(windows)),
        signalBus_(std::move(signalBus)),
        routines_(std::move(routines)) {}

  void ApplyPlayerReward(std::int32_t amount) override;

 private:
  engine::Routine OpenWindowAfterDelay();
  void OpenWindow();

  std::shared_ptr<GiftBoxStatus> giftBoxes_;
  std::shared_ptr<RankUpdateStatus> rankUpdate_;
  std::shared_ptr<IInGameEventRewardWindows> windows_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<Corvath::Utils::IRoutineProvider> routines_;
};

// Coins: opens the coin window first, then pays the amount with the subclass's reason and source.
class GoldCoinInGameEventReward : public CoinsReward<IGoldCoinInGameEventReward> {
 public:
  GoldCoinInGameEventReward(std::shared_ptr<Corvath::Wallet::IWallet> wallet,
                            std::shared_ptr<Corvath::Currencies::MoneyFactory> money,
                            std::shared_ptr<IInGameEventRewardWindows> windows)
      : CoinsReward(std::move(wallet), std::move(money)), windows_(std::move(windows)) {}

  void ApplyPlayerReward(std::int32_t amount) override;

 protected:
  std::int32_t LastAmount() const { return amount_; }

 private:
  std::shared_ptr<IInGameEventRewardWindows> windows_;
  std::int32_t amount_ = 0;
};

// Gift boxes: draws a box of the current source and opens its window with the oldest pending box of it.
template <class Interface, GiftBoxRewardWindow Window>
class GiftBoxInGameEventReward final : public Interface {
 public:
  using Inject = engine::Constructor<std::shared_ptr<IGiftBoxSystem>, std::shared_ptr<GiftBoxStatus>,
                                     std::shared_ptr<IInGameEventRewardWindows>>;
  GiftBoxInGameEventReward(std::shared_ptr<IGiftBoxSystem> system, std::shared_ptr<GiftBoxStatus> status,
                           std::shared_ptr<IInGameEventRewardWindows> windows)
      : system_(std::move(system)), status_(std::move(status)), windows_(std::move(windows)) {}

  Game::GiftSource GiftSource() const override { return source_; }
  void SetGiftSource(Game::GiftSource source) override { source_ = source; }
  void ApplyPlayerReward(std::int32_t amount) override {
    amount_ = amount;
    system_->PrepareGiftBox(source_);
    if (const auto box = status_->GetGiftBox(source_)) windows_->OpenGiftBox(Window, *box);
  }

 private:
  std::shared_ptr<IGiftBoxSystem> system_;
  std::shared_ptr<GiftBoxStatus> status_;
  std::shared_ptr<IInGameEventRewardWindows> windows_;
  Game::GiftSource source_ = Game::GiftSource::Undefined;
  // Kept, read by nothing: a box always holds its drawn gifts.
  std::int32_t amount_ = 0;
};

using GreenGiftBoxInGameEventReward =
    GiftBoxInGameEventReward<IGreenGiftBoxInGameEventReward, GiftBoxRewardWindow::Green>;
using RedGiftBoxInGameEventReward = GiftBoxInGameEventReward<IRedGiftBoxInGameEventReward, GiftBoxRewardWindow::Red>;

// Boosters: ClaimGift makes the owner of the kind add them; the window shows the kind (shapes hints when
// none is named).
class BoosterInGameEventReward final : public IBoosterInGameEventReward {
 public:
  using Inject = engine::Constructor<std::shared_ptr<IInGameEventRewardWindows>, std::shared_ptr<engine::SignalBus>>;
  BoosterInGameEventReward(std::shared_ptr<IInGameEventRewardWindows> windows,
                           std::shared_ptr<engine::SignalBus> signalBus)
      : windows_(std::move(windows)), signalBus_(std::move(signalBus)) {}

  void ApplyPlayerReward(std::int32_t amount) override { ApplyPlayerReward(amount, GiftType::ShapesHint); }
  void ApplyPlayerReward(std::int32_t amount, GiftType booster) override;

 private:
  std::shared_ptr<IInGameEventRewardWindows> windows_;
  std::shared_ptr<engine::SignalBus> signalBus_;
};

}  // namespace Game
