#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Context/testing/TestApp.h"
#include "framework/Scripts/Utils/IApplicationEventsTracker.h"
#include "framework/Shared/Wallet/Account.h"
#include "framework/Shared/Wallet/IWallet.h"
#include "framework/analytics/testing/RecordingAnalytics.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Analytics/GameAnalyticsEventRouter.h"
#include "game/Analytics/LevelPlayCounters.h"
#include "game/Shared/Currencies/CoinsReward.h"
#include "game/Shared/GameStatusProvider.h"
#include "game/Shared/IChallengeBoostServices.h"
#include "game/Shared/RateUs/MordaneRateUsProvider.h"
#include "game/Shared/Statistics/LevelTimeProvider.h"
#include "game/Shared/Statistics/PlayerStatistic.h"
#include "game/Shared/testing/ManualDeviceClock.h"
#include "game/Shared/testing/TestLevelParts.h"

namespace Game::testing {

// The counters of the level in play, set by hand.
struct RigLevelPlayCounters final : ILevelPlayCounters {
  // The getters here return the field of the matching name as it stands at the call. No field is
  // worked out from another: setting paidHintsUsed to 2 leaves hintsUsed at 0, so a test that
  // needs both must set both.
  std::int32_t HintsUsed() const override { return hintsUsed; }
  std::int32_t PaidHintsUsed() const override { return paidHintsUsed; }
  std::int32_t ShapesSteps() const override { return shapesSteps; }
  std::int32_t UndoOnLevelStart() const override { return undoOnLevelStart; }
  std::int32_t UndoUsed() const override { return undoUsed; }
  std::int32_t UndoCountPerAd() const override { return undoCountPerAd; }
  float AdditionalBottleUsed() const override { return additionalBottleUsed; }
  float AdBottleUsed() const override { return adBottleUsed; }
  std::int32_t SortSteps() const override { return sortSteps; }
  bool MultiBlockEnabled() const override { return multiBlockEnabled; }
  std::optional<SortLevelLimits> SortLevelOnScreen() const override { return sortLevelOnScreen; }
  std::int32_t ChallengeLimit() const override { return challengeLimit; }
  std::int32_t ChallengeMoves() const override { return challengeMoves; }
  std::int32_t ExtraTimeUses() const override { return extraTimeUses; }
  std::int32_t Revives() const override { return revives; }
  std::int32_t ChallengeStars() const override { return challengeStars; }
  std::int32_t TimeAttackAttempts() const override { return timeAttackAttempts; }

  std::int32_t hintsUsed = 0, paidHintsUsed = 0, shapesSteps = 0;
  std::int32_t undoOnLevelStart = 0, undoUsed = 0, undoCountPerAd = 0, sortSteps = 0;
  float additionalBottleUsed = 0, adBottleUsed = 0;
  bool multiBlockEnabled = false;
  // Empty by default, so SortLevelOnScreen reports no level until a test assigns one.
  std::optional<SortLevelLimits> sortLevelOnScreen;
  std::int32_t challengeLimit = 0, challengeMoves = 0, extraTimeUses = 0, revives = 0, challengeStars = 0;
  std::int32_t timeAttackAttempts = 0;
};

// A coin reward whose two flags the test sets.
template <class Base>
class RigCoinsReward : public Base {
 public:
  // The amount is fixed at zero, so only the two flags tell one state of the reward from another.
  std::int32_t Reward() const override { return 0; }
  Game::CoinSource CoinSource() const override { return Game::CoinSource{}; }
  bool Applied() const override { return applied; }
  bool Calculated() const override { return calculated; }
  const std::string& AdditionalSourceInfo() const override { return info_; }
  // Raises the flag and nothing else: no account is touched, and Calculate need not have run
  // before.
  void Apply() override { applied = true; }
  // The result is 0 on every call; what a caller can observe is the flag, which stays up until
  // NotApply or the test lowers it.
  std::int32_t Calculate() override {
    calculated = true;
    return 0;
  }
  // Resets both flags together, so a reward that was calculated and applied goes back to its
  // starting state and can be used again.
  void NotApply() override { applied = calculated = false; }
  void Increase(std::int32_t) override {}
  // Finishes with false without waiting for anything and leaves applied as it was, so a watched ad
  // has to be imitated by setting the flag directly.
  engine::Task<bool> WatchAdToApply() override { co_return false; }

  bool applied = false;
  bool calculated = false;

 private:
  // Backs the reference returned by AdditionalSourceInfo, which needs a string that lives as long
  // as the reward.
  std::string info_;
};

// Adds the one method the stars interface needs beyond the shared base. The star count is dropped,
// so Reward stays 0 whatever is passed.
class RigStarsCoinsReward final : public RigCoinsReward<IStarsCoinsReward> {
 public:
  void SetStars(std::int32_t) override {}
};

// Read through the getter at each call, so a test can switch the boost on after the rig is built.
struct RigChallengeRewardsConfig final : IChallengeRewardsConfig {
  bool UseBoostCoinsReward() const override { return useBoost; }
  bool useBoost = false;
};

// Challenges hands out the vector itself, not a copy: entries added or edited by the code under
// test show up in the public field, and the reverse. Saving does nothing, so that vector is the
// only record.
struct RigChallengesSaver final : IChallengesSaver {
  std::vector<ChallengeSaveData>& Challenges() override { return challenges; }
  void SaveLastExistedSaveChallenge() override {}
  std::vector<ChallengeSaveData> challenges;
};

// The application's pause and quit events, raised by the test.
class RigApplicationEvents final : public Corvath::Utils::IApplicationEventsTracker {
 public:
  SubscriptionId SubscribeApplicationPause(BoolCallback callback) override;
  // The id is ignored and the whole list is emptied, so one unsubscribe ends pause delivery for
  // every subscriber. The quit list is separate and keeps its callbacks.
  void UnsubscribeApplicationPause(SubscriptionId) override { pause_.clear(); }
  SubscriptionId SubscribeApplicationQuitting(Callback callback) override;
  void UnsubscribeApplicationQuitting(SubscriptionId) override { quitting_.clear(); }
  // The focus callback is discarded and the id is a constant 0, because the class has no way to
  // raise focus events.
  SubscriptionId SubscribeApplicationFocus(BoolCallback) override { return 0; }
  void UnsubscribeApplicationFocus(SubscriptionId) override {}

  void Pause(bool paused) const;
  void Quit() const;

 private:
  std::vector<BoolCallback> pause_;
  std::vector<Callback> quitting_;
};

// A wallet of one coin account.
class RigCoinWallet final : public Corvath::Wallet::IWallet {
 public:
  // Shares the account with whoever passed it, so coins added to the account directly are visible
  // through the wallet too. It must not be null, since the methods below dereference it unchecked.
  explicit RigCoinWallet(std::shared_ptr<Corvath::Wallet::Account> coins) : coins_(std::move(coins)) {}
  // Constant: SetSaveLogic ignores its argument, so a different mode cannot be stored.
  Corvath::Wallet::WalletSaveLogic SaveLogic() const override { return Corvath::Wallet::WalletSaveLogic::AlwaysSave; }
  void SetSaveLogic(Corvath::Wallet::WalletSaveLogic) override {}
  // The currency asked for is ignored; a query for any currency reports the coin balance.
  Corvath::Currencies::Amount GetAmountOf(const Corvath::Currencies::ICurrencyType&) const override {
    return coins_->GetAmount();
  }
  std::shared_ptr<Corvath::Wallet::Account> GetAccount(const Corvath::Currencies::ICurrencyType&) const override {
    return coins_;
  }
  void Add(const Corvath::Currencies::Money& money, const std::string& info) override { coins_->Add(money, info); }
  bool CanSpend(const Corvath::Currencies::Money& money) const override {
    // An exact balance is enough: with 50 coins a price of 50 passes and 51 does not.
    return coins_->GetAmount() >= money.GetAmount();
  }
  bool TrySpend(const Corvath::Currencies::Money& money, const std::string& info) override {
    // The account alone decides whether the spend succeeds; CanSpend is not consulted first.
    return coins_->TrySpend(money, info);
  }

 private:
  std::shared_ptr<Corvath::Wallet::Account> coins_;
};

// The main router as the game's container makes it, from the analytics module's bindings, over a real level
// provider, game status and level clock, and hand-set stand-ins for the challenges, the counters, the coin
// rewards, the wallet and the application's events; the events land in a recording facade. A home window
// (of a one-component template) can be opened and hidden.
class GameAnalyticsRig {
 public:
  GameAnalyticsRig();
  ~GameAnalyticsRig();

  engine::SignalBus& Signals() { return *signals; }
  template <class T>
  void Fire(const T& signal = {}) {
    // The default argument lets a signal without data be fired as Fire<T>(), while one with fields
    // is passed in filled.
    signals->Fire(signal);
  }

  // The saved level numbers of the two modes and the current mode, as a loaded save sets them.
  void Load(std::int32_t mordane, std::int32_t sort, GameMode mode);
  void SetStatus(GameState state);
  void SetLevelTime(float seconds);
  void StartChallenge(ChallengeLevelInfo info);
  void StopChallenges();
  void OpenHomeWindow();
  void SetHomeWindowShown(bool shown);

  // The parameters of the last "firebase" event of that name, as "key=value" texts in order.
  std::vector<std::string> Last(const std::string& name) const;
  // Both name lists come from the same recording and differ only in the tag they filter by.
  std::vector<std::string> ServiceNames() const { return analytics->Names(Corvath::Analytics::kServiceTag); }
  std::vector<std::string> AttributionNames() const {
    return analytics->Names(Corvath::Analytics::kAttributionTag);
  }

  // Members are built in the order declared and destroyed in reverse, so the app outlives the bus,
  // the providers and the router below it. Keep that in mind when moving fields.
  Corvath::Core::testing::TestApp app;
  std::shared_ptr<engine::SignalBus> signals;
  std::shared_ptr<Corvath::Analytics::testing::RecordingAnalytics> analytics;
  LevelProviderParts levelParts;
  std::shared_ptr<LevelProvider> levels;
  std::shared_ptr<GameStatusProvider> status;
  // The fields with initializers here exist before the constructor body runs, so the body can
  // already hand them out; those without one start as null pointers.
  std::shared_ptr<RigChallengesSaver> challengesSave = std::make_shared<RigChallengesSaver>();
  std::shared_ptr<MordaneConfigs> configs = std::make_shared<MordaneConfigs>();
  std::shared_ptr<RigLevelPlayCounters> counters = std::make_shared<RigLevelPlayCounters>();
  std::shared_ptr<PlayerStatistic> statistic;
  std::shared_ptr<RigCoinsReward<INotEnoughCoinsReward>> notEnoughCoins =
      std::make_shared<RigCoinsReward<INotEnoughCoinsReward>>();
  std::shared_ptr<RigCoinsReward<IBoostCoinsReward>> boostCoins = std::make_shared<RigCoinsReward<IBoostCoinsReward>>();
  std::shared_ptr<RigStarsCoinsReward> starsCoins = std::make_shared<RigStarsCoinsReward>();
  std::shared_ptr<RigChallengeRewardsConfig> rewardsConfig = std::make_shared<RigChallengeRewardsConfig>();
  std::shared_ptr<Corvath::Wallet::Account> coins;
  std::shared_ptr<RigApplicationEvents> applicationEvents = std::make_shared<RigApplicationEvents>();
  std::shared_ptr<ManualDeviceClock> clock;
  std::shared_ptr<MordaneRateUsProvider> rateUs;
  // A plain pointer that owns nothing: the object it points to must be kept alive elsewhere. It is
  // null until assigned.
  LevelTimeProvider* levelTime = nullptr;
  std::shared_ptr<GameAnalyticsEventRouter> router;
};

}  // namespace Game::testing
