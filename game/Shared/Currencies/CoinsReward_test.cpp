/*
 * Drives the level-completion reward and the three ad rewards through calculate, apply and
 * increase, and checks what reaches the wallet, the ad service and the signal bus. The fixture
 * wires the rewards to in-memory doubles, so a test sets a coin range and a challenge, acts, then
 * reads the records. A reward is calculated before it is applied, because the calculation fixes
 * both the amount and the reason. Many ranges have equal bounds, which makes the drawn amount
 * known beforehand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ads/testing/TestAdDoubles.h"
#include "engine/async/testing/LogCapture.h"
#include "engine/math/Random.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/Currencies/GetMoreCoinsReward.h"
#include "game/Shared/Currencies/StandardLevelReward.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/testing/TestLevelParts.h"

namespace Game {
namespace {

using Corvath::Ads::AdResult;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

// Records every payment with its reason.
class RecordingWallet final : public Corvath::Wallet::IWallet {
 public:
  Corvath::Wallet::WalletSaveLogic SaveLogic() const override { return Corvath::Wallet::WalletSaveLogic::AlwaysSave; }
  void SetSaveLogic(Corvath::Wallet::WalletSaveLogic) override {}
  Corvath::Currencies::Amount GetAmountOf(const Corvath::Currencies::ICurrencyType&) const override { return 0; }
  std::shared_ptr<Corvath::Wallet::Account> GetAccount(const Corvath::Currencies::ICurrencyType&) const override {
    return nullptr;
  }
  // Keeps the payments in call order and narrows the amount to int, so a test can compare whole
  // lists of plain pairs.
  void Add(const Corvath::Currencies::Money& money, const std::string& info) override {
    added.emplace_back(static_cast<int>(money.GetAmount().Value()), info);
  }
  bool CanSpend(const Corvath::Currencies::Money&) const override { return false; }
  bool TrySpend(const Corvath::Currencies::Money&, const std::string&) override { return false; }

  std::vector<std::pair<int, std::string>> added;
};

class CoinsRewardTest : public ::testing::Test {
 protected:
  CoinsRewardTest() {
    money_->Register<Coin>();
    signals_->DeclareSignal<LevelEndedCoins>();
    coinsEvents_ = signals_->Subscribe<LevelEndedCoins>(
        [this](const LevelEndedCoins& coins) { announced_.push_back(coins.CoinsOnLevel); });
    levels_->PrepareInitial();
    // Equal bounds leave one possible amount, so level completion pays 10 unless a test replaces
    // the entry.
    Configure(CoinSource::LevelCompletion, 10, 10);
    // The shared generator starts from the same state in each test, so random draws repeat from
    // run to run.
    engine::Random::Shared().InitState(11);
  }

  // Appends behind the present entries, so a second range for a source already listed would not be
  // used: the first match wins.
  void Configure(CoinSource source, int min, int max) {
    config_->CoinSourceConfig.push_back({.Source = source, .MinReward = min, .MaxReward = max});
  }

  // Stands first because members are initialised in declaration order and signals_, challenges_
  // and levels_ are made from it.
  testing::LevelProviderParts levelParts_{};
  std::shared_ptr<engine::SignalBus> signals_ = levelParts_.signals;
  std::shared_ptr<RecordingWallet> wallet_ = std::make_shared<RecordingWallet>();
  std::shared_ptr<Corvath::Currencies::MoneyFactory> money_ = std::make_shared<Corvath::Currencies::MoneyFactory>();
  std::shared_ptr<CoinRewardConfig> config_ = std::make_shared<CoinRewardConfig>();
  std::shared_ptr<testing::TestChallenges> challenges_ = levelParts_.challenges;
  std::shared_ptr<LevelProvider> levels_ = levelParts_.Make(
      Corvath::Saves::testing::DetachedServices(std::make_shared<Corvath::Saves::testing::CountingScheduler>()));
  std::shared_ptr<Corvath::Ads::testing::TestAdvertiser> ads_ =
      std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
  // Gets challenges_ twice, as the challenge provider and as the time-attack provider, so both
  // answers come from one double.
  StandardLevelReward level_{wallet_, money_, config_, levels_, challenges_, challenges_, signals_};
  std::vector<int> announced_;
  // Follows announced_, which its handler writes to, so it is destroyed first.
  engine::Subscription coinsEvents_;
};

TEST_F(CoinsRewardTest, TheAmountIsDrawnFromTheFirstEntryOfTheSourceBothBoundsIncluded) {
  for (int i = 0; i < 20; ++i) EXPECT_EQ(level_.Calculate(), 10);

  config_->CoinSourceConfig = {{CoinSource::LevelCompletion, 10, 12}, {CoinSource::LevelCompletion, 50, 60}};
  std::set<int> amounts;
  // With 200 draws over three values, a bound left out would show almost certainly, and so would a
  // draw from the second range, 50 to 60.
  for (int i = 0; i < 200; ++i) amounts.insert(level_.Calculate());
  EXPECT_THAT(amounts, ElementsAre(10, 11, 12));
}

TEST_F(CoinsRewardTest, TheReasonNamesTheModeOrTheTimeAttackAndTheLevel) {
  levels_->CurrentMordaneLevelNumber().SetTo(25);
  levels_->CurrentSortLevelNumber().SetTo(25);
  level_.Calculate();
  EXPECT_EQ(level_.AdditionalSourceInfo(), "Mordane_Completed_25");
  signals_->Fire<Flow::SwitchToSort>();
  level_.Calculate();
  EXPECT_EQ(level_.AdditionalSourceInfo(), "Sort_Completed_25");
  // The mode is still Sort here, so this shows that a time attack takes precedence. Its reason
  // uses the time-attack level 3, not the challenge's numbers 4 and 9.
  challenges_->Start({.LevelNumber = 4, .ModeLevelNumber = 9, .IsTimeAttack = true});
  challenges_->timeAttackLevel = 3;
  level_.Calculate();
  EXPECT_EQ(level_.AdditionalSourceInfo(), "TimeAttack_Completed_3");

  level_.Apply();
  EXPECT_THAT(wallet_->added, ElementsAre(Pair(10, "TimeAttack_Completed_3")));
  EXPECT_TRUE(level_.Applied());
}

TEST_F(CoinsRewardTest, AnIncreaseOfAnAppliedRewardPaysTheDifferenceAtOnceOtherwiseWithTheApply) {
  level_.Calculate();
  level_.Apply();
  // The reward goes from 10 to 30: the wallet receives only the missing 20, while the signal
  // carries the new total.
  level_.Increase(20);
  EXPECT_EQ(level_.Reward(), 30);
  EXPECT_THAT(wallet_->added, ElementsAre(Pair(10, "Mordane_Completed_1"), Pair(20, "Mordane_Completed_1")));
  EXPECT_THAT(announced_, ElementsAre(10, 30));

  wallet_->added.clear();
  announced_.clear();
  // A new calculation starts an unapplied round from 10, so the increase by 20 only waits and the
  // apply pays 30 in one sum.
  level_.Calculate();
  level_.Increase(20);
  EXPECT_TRUE(wallet_->added.empty());
  EXPECT_TRUE(announced_.empty());
  level_.Apply();
  EXPECT_THAT(wallet_->added, ElementsAre(Pair(30, "Mordane_Completed_1")));
  EXPECT_THAT(announced_, ElementsAre(30));
}

TEST_F(CoinsRewardTest, ASourceWithoutAnEntryPaysNothingAndSaysSo) {
  config_->CoinSourceConfig.clear();
  engine::testing::LogCapture log(engine::LogLevel::Warning);
  EXPECT_EQ(level_.Calculate(), 0);
  // An amount of 0 still counts as calculated, and applying it leaves no entry in the wallet.
  EXPECT_TRUE(level_.Calculated());
  level_.Apply();
  EXPECT_TRUE(wallet_->added.empty());
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("No \"coin_rewards\" entry for LevelCompletion")));
}

TEST_F(CoinsRewardTest, AnAdRewardPaysOnlyForAWatchedAd) {
  Configure(CoinSource::NotEnoughCoinsPopUp, 40, 40);
  challenges_->Start({.LevelNumber = 6, .ModeLevelNumber = 2, .IsTimeAttack = false});
  NotEnoughCoinsReward reward{wallet_, money_, config_, ads_, challenges_};
  struct Case {
    bool ready;
    AdResult result;
    bool paid;
  };
  // The last case pairs an unready ad with a Watched result, to show that the result does not
  // matter when no ad is shown.
  for (const Case& c : {Case{true, AdResult::Watched, true}, Case{true, AdResult::NULL_, false},
                        Case{true, AdResult::DisplayFailed, false}, Case{false, AdResult::Watched, false}}) {
    // One reward object serves all four cases, so the records are cleared and the amount is
    // calculated anew for each.
    wallet_->added.clear();
    ads_->shownRewarded.clear();
    ads_->rewardedReady = c.ready;
    ads_->rewardedResult = c.result;
    EXPECT_EQ(reward.Calculate(), 40);
    EXPECT_EQ(reward.WatchAdToApply().Result(), c.paid);
    EXPECT_EQ(ads_->shownRewarded.size(), c.ready ? 1u : 0u);
    if (c.ready) {
      EXPECT_EQ(ads_->shownRewarded[0], "NotEnoughCoins");
    }
    EXPECT_EQ(wallet_->added.size(), c.paid ? 1u : 0u);
    if (c.paid) {
      EXPECT_THAT(wallet_->added[0], Pair(40, "NotEnoughCoins_6"));
    }
    EXPECT_EQ(reward.Applied(), c.paid);
    // An unready ad leaves the flags as they were; a show that was not watched clears them.
    EXPECT_EQ(reward.Calculated(), c.paid || !c.ready);
  }
}

TEST_F(CoinsRewardTest, TheAdRewardsNameTheirPlacementAndReason) {
  Configure(CoinSource::BoostCoins, 5, 5);
  Configure(CoinSource::ShopAdCoins, 7, 7);
  BoostCoinsReward boost{wallet_, money_, config_, ads_, challenges_, challenges_};
  ShopAdCoinsReward shop{wallet_, money_, config_, ads_};
  challenges_->Start({.LevelNumber = 8, .ModeLevelNumber = 2, .IsTimeAttack = false});
  boost.Calculate();
  EXPECT_EQ(boost.AdditionalSourceInfo(), "ChallengeBoostedCoins_8");
  // The reason now comes from timeAttackLevel, 5, and replaces the one calculated for challenge 8.
  challenges_->Start({.LevelNumber = 1, .ModeLevelNumber = 2, .IsTimeAttack = true});
  challenges_->timeAttackLevel = 5;
  EXPECT_EQ(boost.Calculate(), 5);
  EXPECT_EQ(boost.AdditionalSourceInfo(), "TimeAttackBoostedCoins_5");
  EXPECT_EQ(shop.Calculate(), 7);
  EXPECT_TRUE(boost.WatchAdToApply().Result());
  EXPECT_TRUE(shop.WatchAdToApply().Result());
  EXPECT_THAT(ads_->shownRewarded, ElementsAre("BoostCoins", "ShopAdCoins"));
  EXPECT_THAT(wallet_->added, ElementsAre(Pair(5, "TimeAttackBoostedCoins_5"), Pair(7, "ShopAdCoins")));
}

}  // namespace
}  // namespace Game
