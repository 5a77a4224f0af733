// The challenges page's cards: prices, states, the reach text and buying.

#include "game/Challenges/Views/ChallengesScreen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/ui/RectTransform.h"
#include "game/Challenges/testing/ChallengesRig.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/Currencies/Coin.h"
#include "game/Shared/testing/TestWallet.h"

namespace Game {
namespace {

TEST(ChallengePricesTest, AnUnpricedCardCostsThePreviousPricePlusTheStep) {
  ChallengesPricingConfig pricing;
  pricing.ChallengePrices.Entries = {{1, 50}, {2, 80}};
  pricing.PriceIncrementStep = 40;
  ChallengePrices prices;
  std::vector<std::int32_t> made;
  for (std::int32_t number = 1; number <= 5; ++number) made.push_back(prices.Next(pricing, number));
  EXPECT_THAT(made, ::testing::ElementsAre(50, 80, 120, 160, 200));
}

TEST(ChallengeCardsTest, TheStateFollowsReachCompletionThePreviousOneAndThePurchase) {
  struct Row {
    ChallengeCardFacts facts;
    ChallengeCardState state;
  };
  using S = ChallengeCardState;
  const std::vector<Row> rows = {
      {{.available = false, .completed = true, .previousCompleted = true, .bought = true}, S::NotAvailable},
      {{.available = true, .completed = true, .previousCompleted = false, .bought = false}, S::Completed},
      {{.available = true, .completed = false, .previousCompleted = true, .bought = true}, S::Unlocked},
      {{.available = true, .completed = false, .previousCompleted = true, .bought = false}, S::Locked},
      {{.available = true, .completed = false, .previousCompleted = false, .bought = true}, S::CompletePrevious},
      {{.available = true, .completed = false, .previousCompleted = false, .bought = false}, S::CompletePrevious},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(ChallengeCards::StateOf(rows[i].facts), rows[i].state) << "row " << i;
  }
}

TEST(ChallengeCardsTest, TheReachTextNamesTheModeAndTheTarget) {
  EXPECT_EQ(ChallengeCards::ReachText({ChallengeRuleMode::TimeAttack, 10}), "Reach \nTimeAttack \nLevel 10");
  EXPECT_EQ(ChallengeCards::ReachText({ChallengeRuleMode::Mordane, 13}), "Reach \nShapes \nLevel 13");
  EXPECT_EQ(ChallengeCards::ReachText({ChallengeRuleMode::Sort, 5}), "Reach \nSort \nLevel 5");
}

// Cards built by hand over the challenges' services: each state is an object of its own.
class ChallengeViewTest : public ::testing::Test {
 protected:
  ChallengeViewTest() {
    money_->Register<Coin>();
    rig_.signals->DeclareSignal<ChallengeBought>();
    rig_.signals->DeclareSignal<NotEnoughCoins>();
    rig_.signals->DeclareSignal<DebugUnlockEveryChallenge>();
    bought_ = rig_.signals->Subscribe<ChallengeBought>([this](const ChallengeBought& b) {
      bought.push_back(b.Challenge.LevelNumber);
    });
    notEnough_ = rig_.signals->Subscribe<NotEnoughCoins>([this] { ++notEnoughCoins; });
    rig_.Configure(5, 0);
    rig_.loader->Load();
  }

  ChallengeView& Card(std::size_t index, std::int32_t price) {
    engine::GameObject& object = engine::RectTransform::CreateObject("Card");
    ChallengeViewParts parts;
    for (auto& state : parts.states) state = &engine::RectTransform::CreateObject("State", &object.GetTransform());
    auto& view = object.AddComponent<ChallengeView>();
    view.Inject(rig_.signals, rig_.saver, rig_.availability, wallet_, money_, rig_.provider);
    view.SetParts(parts);
    view.Initialize(rig_.loader->ChallengesData().at(index), price, [] {});
    return view;
  }

  engine::testing::TestEngine engine_;
  testing::ChallengesRig rig_;
  std::shared_ptr<Game::testing::TestWallet> wallet_ = [] {
    auto wallet = std::make_shared<Game::testing::TestWallet>();
    wallet->spends = true;
    return wallet;
  }();
  std::shared_ptr<Corvath::Currencies::MoneyFactory> money_ = std::make_shared<Corvath::Currencies::MoneyFactory>();
  std::vector<std::int32_t> bought;
  int notEnoughCoins = 0;
  engine::Subscription bought_;
  engine::Subscription notEnough_;
};

TEST_F(ChallengeViewTest, WithTooFewCoinsACardStaysLockedAndAsksForCoins) {
  wallet_->balance = 40;
  ChallengeView& first = Card(0, 50);
  ASSERT_EQ(first.State(), ChallengeCardState::Locked);
  first.TryUnlock();
  EXPECT_EQ(first.State(), ChallengeCardState::Locked);
  EXPECT_EQ(notEnoughCoins, 1);
  EXPECT_EQ(rig_.provider->LastLevelNumber(), 1);
  EXPECT_EQ(wallet_->balance, 40);
  EXPECT_FALSE(rig_.saver->IsUnlocked(1));
}

TEST_F(ChallengeViewTest, BuyingUnlocksTheCardSavesItAndTheNextWaitsForTheWin) {
  wallet_->balance = 100;
  ChallengeView& first = Card(0, 50);
  ChallengeView& second = Card(1, 80);
  EXPECT_EQ(second.State(), ChallengeCardState::CompletePrevious);
  first.TryUnlock();
  EXPECT_EQ(first.State(), ChallengeCardState::Unlocked);
  EXPECT_EQ(wallet_->balance, 50);
  EXPECT_THAT(wallet_->reasons, ::testing::ElementsAre("Challenge_1"));
  EXPECT_TRUE(rig_.saver->IsUnlocked(1));
  first.UpdateView();  // every refresh of a bought card tells it again
  EXPECT_THAT(bought, ::testing::ElementsAre(1, 1));
  second.UpdateView();
  EXPECT_EQ(second.State(), ChallengeCardState::CompletePrevious);
}

}  // namespace
}  // namespace Game
