/*
 * Checks the reward appliers and the dispatch that picks among them by having the doubles write to
 * one shared log. Comparing the whole log proves both what was granted and in which order, for
 * example a claim before its window. The dispatch test uses recorders in place of the appliers,
 * while the fixture runs the real ones on a real signal bus with a manual clock, so the one-second
 * wait needs no real time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/InGameEvents/Rewards/InGameEventRewardDispatch.h"
#include "game/InGameEvents/Rewards/InGameEventRewards.h"
#include "game/InGameEvents/testing/InGameEventsDoubles.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using Log = std::shared_ptr<std::vector<std::string>>;

// Records each grant as "kind amount".
class RecordingApplier final : public IRankPointsInGameEventReward,
                               public IGreenGiftBoxInGameEventReward,
                               public IRedGiftBoxInGameEventReward,
                               public IBoosterInGameEventReward {
 public:
  explicit RecordingApplier(Log log) : log_(std::move(log)) {}
  void ApplyPlayerReward(std::int32_t amount) override {
    // The source is logged along with the amount, since it is what tells a green grant from a red
    // one when the same recorder serves both.
    log_->push_back("plain " + std::to_string(amount) + " " + engine::EnumToName(source_));
  }
  void ApplyPlayerReward(std::int32_t amount, GiftType booster) override {
    log_->push_back("booster " + std::to_string(amount) + " " + engine::EnumToName(booster));
  }
  Game::GiftSource GiftSource() const override { return source_; }
  void SetGiftSource(Game::GiftSource source) override { source_ = source; }

 private:
  Log log_;
  Game::GiftSource source_ = Game::GiftSource::Undefined;
};

// Records the coins added with their reason, into the log shared with the windows.
class RecordingWallet final : public Corvath::Wallet::IWallet {
 public:
  explicit RecordingWallet(Log log) : log_(std::move(log)) {}
  Corvath::Wallet::WalletSaveLogic SaveLogic() const override { return Corvath::Wallet::WalletSaveLogic::AlwaysSave; }
  void SetSaveLogic(Corvath::Wallet::WalletSaveLogic) override {}
  Corvath::Currencies::Amount GetAmountOf(const Corvath::Currencies::ICurrencyType&) const override { return 0; }
  std::shared_ptr<Corvath::Wallet::Account> GetAccount(const Corvath::Currencies::ICurrencyType&) const override {
    return nullptr;
  }
  void Add(const Corvath::Currencies::Money& money, const std::string& info) override {
    log_->push_back("wallet +" + std::to_string(static_cast<int>(money.GetAmount().Value())) + " " + info);
  }
  bool CanSpend(const Corvath::Currencies::Money&) const override { return false; }
  bool TrySpend(const Corvath::Currencies::Money&, const std::string&) override { return false; }

 private:
  Log log_;
};

// The smallest concrete coin applier: it pays the amount unchanged and adds a reason, so the log
// shows that both reach the wallet.
class TestGoldCoinReward final : public GoldCoinInGameEventReward {
 public:
  using GoldCoinInGameEventReward::GoldCoinInGameEventReward;
  Game::CoinSource CoinSource() const override { return CoinSource::DailyEventReward; }

 protected:
  std::int32_t CalculateReward() override {
    // Set while calculating, which runs before the payment; the expected line "wallet +7
    // Reason_e1" relies on that.
    SetAdditionalSourceInfo("Reason_e1");
    return LastAmount();
  }
};

TEST(InGameEventRewardDispatchTest, SendsEachKindToItsApplier) {
  const auto log = std::make_shared<std::vector<std::string>>();
  const auto applier = std::make_shared<RecordingApplier>(log);
  auto money = std::make_shared<Corvath::Currencies::MoneyFactory>();
  money->Register<Coin>();
  const auto windows = std::make_shared<testing::RecordingRewardWindows>(log);
  const auto coins = std::make_shared<TestGoldCoinReward>(std::make_shared<RecordingWallet>(log), money, windows);
  // Positional, in the order of the struct's fields: rank points, red box, green box, coins,
  // booster. One recorder fills four of the places, and only the coins run through a real applier.
  const InGameEventRewardAppliers appliers{applier, applier, applier, coins, applier};

  const struct {
    RewardType type;
    bool granted;
    std::vector<std::string> lines;
  } cases[] = {
      {RewardType::PurpleCoin, true, {"plain 7 Undefined"}},
      {RewardType::GoldCoin, true, {"coins 7", "wallet +7 Reason_e1"}},
      {RewardType::GoldCoin2, true, {"coins 7", "wallet +7 Reason_e1"}},
      {RewardType::GoldCoin3, true, {"coins 7", "wallet +7 Reason_e1"}},
      {RewardType::GreenGift, true, {"plain 7 StageGoalReached"}},
      {RewardType::RedGift, true, {"plain 7 RankUpdate"}},
      {RewardType::SortAdditionalBottle, true, {"booster 7 SortAdditionalBottle"}},
      {RewardType::SortUndo, true, {"booster 7 SortUndo"}},
      {RewardType::ShapesHint, true, {"booster 7 ShapesHint"}},
      {RewardType::JigsawPuzzlePart, false, {}},
      {RewardType::None, false, {}},
  };
  for (const auto& c : cases) {
    log->clear();
    // The recorder keeps its source between cases, so without this reset a plain grant could log
    // the source left by an earlier case instead of Undefined.
    applier->SetGiftSource(GiftSource::Undefined);
    EXPECT_EQ(GrantInGameEventReward(appliers, c.type, 7), c.granted) << engine::EnumToName(c.type);
    EXPECT_EQ(*log, c.lines) << engine::EnumToName(c.type);
  }
}

// The shell's parts the appliers use: the pending boxes, the last rank-up, and a gift-box system that
// draws one gift (a shapes hint) per box.
class InGameEventRewardsTest : public ::testing::Test {
 protected:
  class OneGiftBoxSystem final : public IGiftBoxSystem {
   public:
    explicit OneGiftBoxSystem(std::shared_ptr<engine::SignalBus> signals) : signals_(std::move(signals)) {}
    // Fires synchronously, so the box is pending by the time the call returns, which the gift-box
    // applier needs when it reads the box right after.
    void PrepareGiftBox(GiftSource source) override {
      signals_->Fire(Game::PrepareGiftBox{source, {GiftType::ShapesHint}});
    }

   private:
    std::shared_ptr<engine::SignalBus> signals_;
  };

  // The signals are declared before the two status objects are initialised and before the claim
  // subscription is made.
  InGameEventRewardsTest() {
    for (auto declaration : {signals_->DeclareSignal<Game::PrepareGiftBox>(), signals_->DeclareSignal<ClaimGiftBox>(),
                             signals_->DeclareSignal<GiftBoxStatusUpdated>(), signals_->DeclareSignal<RankUpdated>(),
                             signals_->DeclareSignal<ScoreUpdated>(), signals_->DeclareSignal<ClaimGift>()}) {
      declaration.OptionalSubscriber();
    }
    giftBoxes_->Initialize();
    // Shares the fixture's own list, so a test can count the pending boxes directly through
    // pending_.
    giftBoxes_->ShareGiftBoxes(pending_);
    rankUpdate_->Initialize();
    claims_ = signals_->Subscribe<ClaimGift>([this](const ClaimGift& claim) {
      log_->push_back("claim " + engine::EnumToName(claim.Gift) + " " + std::to_string(claim.Count));
    });
  }

  // The rank system's answer to points: a rank-up to rank 3 with its box when `rankUp`.
  engine::Subscription RankSystem(bool rankUp) {
    // The caller must hold the returned subscription for as long as the rank system should answer.
    // With `rankUp` the rank-up and its box follow inside the same ScoreUpdated call, so both are
    // ready well before the window opens.
    return signals_->Subscribe<ScoreUpdated>([this, rankUp](const ScoreUpdated& score) {
      log_->push_back("score " + std::to_string(score.Score));
      if (!rankUp) return;
      signals_->Fire(RankUpdated{3, 40, 50, score.Score});
      boxes_.PrepareGiftBox(GiftSource::RankUpdate);
    });
  }

  // The order of the members matters: log_ comes before windows_, and signals_ before the status
  // objects and boxes_, as the later ones are initialised from the earlier.
  Log log_ = std::make_shared<std::vector<std::string>>();
  testing::RoutinesOnManualClock clock_;
  std::shared_ptr<engine::SignalBus> signals_ = std::make_shared<engine::SignalBus>();
  std::vector<GiftBoxModel> pending_;
  std::shared_ptr<GiftBoxStatus> giftBoxes_ = std::make_shared<GiftBoxStatus>(signals_);
  std::shared_ptr<RankUpdateStatus> rankUpdate_ = std::make_shared<RankUpdateStatus>(signals_);
  std::shared_ptr<testing::RecordingRewardWindows> windows_ = std::make_shared<testing::RecordingRewardWindows>(log_);
  OneGiftBoxSystem boxes_{signals_};
  engine::Subscription claims_;
};

TEST_F(InGameEventRewardsTest, RankPointsOpenTheWindowASecondLaterWithTheOldestRankUpBox) {
  RankPointsPointsInGameEventReward points(giftBoxes_, rankUpdate_, windows_, signals_, clock_.routines);
  {
    // The inner block ends this subscription. If it lived on, the second reward would log its
    // score twice.
    const auto rankSystem = RankSystem(false);
    points.ApplyPlayerReward(30);
    EXPECT_THAT(*log_, ElementsAre("score 30")) << "the window waits";
    // Just past the one-second delay. Without a rank-up there is neither a box nor rank
    // information, so the progress window opens.
    clock_.engine.Seconds(1.05);
    EXPECT_THAT(*log_, ElementsAre("score 30", "rank progress"));
  }
  log_->clear();
  // Puts an older box with SortUndo in the list. The rank-up then adds one with ShapesHint, and
  // the window must show the older: "rank up 3 RankUpdate: SortUndo".
  signals_->Fire(Game::PrepareGiftBox{GiftSource::RankUpdate, {GiftType::SortUndo}});
  const auto rankSystem = RankSystem(true);
  points.ApplyPlayerReward(20);
  clock_.engine.Seconds(1.05);
  EXPECT_THAT(*log_, ElementsAre("score 20", "rank up 3 RankUpdate: SortUndo"))
      << "the box pending before the reward is the one shown";
}

TEST_F(InGameEventRewardsTest, GiftBoxesAreDrawnForTheSourceSetBeforeAndShownFromThePendingList) {
  GreenGiftBoxInGameEventReward green(std::make_shared<OneGiftBoxSystem>(signals_), giftBoxes_, windows_);
  RedGiftBoxInGameEventReward red(std::make_shared<OneGiftBoxSystem>(signals_), giftBoxes_, windows_);
  EXPECT_EQ(green.GiftSource(), GiftSource::Undefined);
  green.SetGiftSource(GiftSource::StageGoalReached);
  green.ApplyPlayerReward(1);
  red.SetGiftSource(GiftSource::RankUpdate);
  red.ApplyPlayerReward(1);
  // Repeated without setting the source, to show that the applier keeps RankUpdate from the grant
  // before.
  red.ApplyPlayerReward(1);
  EXPECT_THAT(*log_, ElementsAre("green StageGoalReached: ShapesHint", "red RankUpdate: ShapesHint",
                                 "red RankUpdate: ShapesHint"))
      << "a grant without setting the source keeps the previous one";
  // One green and two red grants leave three boxes, because the recording windows do not claim
  // what they show.
  EXPECT_EQ(pending_.size(), 3u) << "the windows claim the boxes";
}

TEST_F(InGameEventRewardsTest, BoostersAreClaimedBeforeTheirWindowAndHintsByDefault) {
  BoosterInGameEventReward booster(windows_, signals_);
  booster.ApplyPlayerReward(2, GiftType::SortUndo);
  // The overload without a kind passes ShapesHint on, so the same claim and window follow as for a
  // named booster.
  booster.ApplyPlayerReward(3);
  EXPECT_THAT(*log_, ElementsAre("claim SortUndo 2", "booster SortUndo", "claim ShapesHint 3", "booster ShapesHint"));
}

}  // namespace
}  // namespace Game
