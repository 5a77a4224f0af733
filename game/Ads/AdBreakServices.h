#pragma once

#include <memory>
#include <string>

#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/Currencies/MoneyFactory.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/Shared/Wallet/IWallet.h"
#include "game/Ads/AdBreakConfigs.h"
#include "game/Ads/AdLevelState.h"
#include "platform/notifications/DeviceClock.h"

namespace Game::Ads {

// The breaks' local date and time from the device clock; "never" is the earliest date, long enough ago for
// every cooldown.
class AdBreakClock final {
 public:
  using Time = platform::notifications::UtcTime;
  static constexpr Time Earliest = Time::min();

  explicit AdBreakClock(std::shared_ptr<platform::notifications::IDeviceClock> clock) : clock_(std::move(clock)) {}
  Time Now() const;
  // Immense for Earliest.
  double SecondsSince(Time then) const;
  static Time Plus(Time time, double seconds);
  static std::string Describe(Time time);

 private:
  std::shared_ptr<platform::notifications::IDeviceClock> clock_;
};

// The first part of an ad break's placement, after what the player is doing.
class AdPlacementProvider final {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Ui::UiBuilder>, std::shared_ptr<IAdLevelState>>;
  AdPlacementProvider(std::shared_ptr<Corvath::Ui::UiBuilder> windows, std::shared_ptr<IAdLevelState> levels)
      : windows_(std::move(windows)), levels_(std::move(levels)) {}

  // "Home" on the home page, "TimeAttackLvl" or "ChallengesLvl" during a challenge, else the mode's name and
  // "Lvl".
  std::string GetAdPlacement();

 private:
  std::shared_ptr<Corvath::Ui::UiBuilder> windows_;
  std::shared_ptr<IAdLevelState> levels_;
};

// Grants the reward configured for a break after its ad was watched.
class AdBreakRewardProvider final {
 public:
  using Inject =
      engine::Constructor<std::shared_ptr<IdleAdConfigs>, std::shared_ptr<AppOpenAdConfigs>,
                          std::shared_ptr<Corvath::Wallet::IWallet>, std::shared_ptr<Corvath::Currencies::MoneyFactory>,
                          std::shared_ptr<engine::SignalBus>>;
  AdBreakRewardProvider(std::shared_ptr<IdleAdConfigs> idle, std::shared_ptr<AppOpenAdConfigs> appOpen,
                        std::shared_ptr<Corvath::Wallet::IWallet> wallet,
                        std::shared_ptr<Corvath::Currencies::MoneyFactory> money,
                        std::shared_ptr<engine::SignalBus> signalBus)
      : idle_(std::move(idle)),
        appOpen_(std::move(appOpen)),
        wallet_(std::move(wallet)),
        money_(std::move(money)),
        signalBus_(std::move(signalBus)) {}

  void ProvidePlayerReward(AdBreakType adBreakType, int rewardAmount);

 private:
  std::shared_ptr<IdleAdConfigs> idle_;
  std::shared_ptr<AppOpenAdConfigs> appOpen_;
  std::shared_ptr<Corvath::Wallet::IWallet> wallet_;
  std::shared_ptr<Corvath::Currencies::MoneyFactory> money_;
  std::shared_ptr<engine::SignalBus> signalBus_;
};

// The windows an ad break must not interrupt: tutorials, and the windows where the player is deciding
// something (gift boxes, rating).
class AdBreakBlockingWindows final {
 public:
  static bool AnyOpen(Corvath::Ui::UiBuilder& windows);
  // A tutorial window that holds a break back.
  static bool IsBlockingTutorial(Corvath::Ui::Window* window);
};

}  // namespace Game::Ads
