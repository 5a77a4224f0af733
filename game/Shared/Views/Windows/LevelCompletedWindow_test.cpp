/*
 * Drives the level-completed window through a test app with doubles for levels, ranks, reward,
 * wallet and ads. Tests set the doubles and bindings first, open the window, step the engine's
 * time past the window's delays, then press buttons or fire signals. Results are read from the
 * texts and active objects, from the doubles, and from a trace that keeps the chosen signals in
 * firing order. The second fixture adds the bonus's ad buttons and the roulette.
 */
#include "game/Shared/Views/Windows/LevelCompletedWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

#include "ads/Advertiser/AdSignals.h"
#include "ads/testing/TestAdDoubles.h"
#include "engine/objects/GameObject.h"
#include "game/Shared/Currencies/AdditionalLevelReward.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/Views/ShieldAndGiftViews.h"
#include "game/Shared/Views/testing/WindowTestApp.h"
#include "game/Shared/testing/ShellDoubles.h"
#include "game/Shared/testing/TestWallet.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

using Corvath::Ads::AdResult;

// The real bonus service's ad path over a test advertiser; the offer is the one the test sets.
class TestBonus final : public IAdditionalLevelReward {
 public:
  // The real service gets a default config and serves only WatchAdForReward; the offer itself
  // comes from answer.
  explicit TestBonus(std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser)
      : real_(std::make_shared<CoinRewardConfig>(), nullptr, {std::move(advertiser)}) {}
  AdditionalReward TryGetAdditionalReward(const std::string& mode, std::int32_t level) override {
    // Keeps the question as mode and level, such as "Mordane 2", so a test can check what the
    // window asked for.
    asked = mode + " " + std::to_string(level);
    return answer;
  }
  engine::Task<bool> WatchAdForReward(std::string placement) override { return real_.WatchAdForReward(placement); }

  // Starts as no bonus, so a test has to choose an offer to get one.
  AdditionalReward answer{CoinsAdditionalRewardType::None, nullptr};
  std::string asked;

 private:
  AdditionalLevelReward real_;
};

// Binds the doubles in its constructor but leaves the window closed, so that each test can still
// change them or add a bonus before calling Open.
class LevelCompletedWindowTest : public ::testing::Test {
 protected:
  LevelCompletedWindowTest() {
    engine::DiContainer& c = app_.Container();
    c.Bind<ILevelProvider>().FromInstance(levels_);
    c.Bind<IRankSystem>().FromInstance(rank_);
    c.Bind<StagedProgressSystems>().AsSingle();
    c.Bind<IStandardLevelReward>().FromInstance(reward_);
    c.Bind<Corvath::Wallet::IWallet>().FromInstance(wallet_);
    c.Bind<RankShieldVariants>().FromInstance(std::make_shared<RankShieldVariants>());
    c.Bind<MordaneConfigs>().FromInstance(std::make_shared<MordaneConfigs>());
    c.Bind<StagedProgressBarSettings>().FromInstance(std::make_shared<StagedProgressBarSettings>());
    // These two totals make the level worth 30 rank points, the difference RankStep shows.
    rank_->previous = 40;
    rank_->progress = 70;
    // Only the signals traced here appear in app_.trace, so the exact ElementsAre checks speak for
    // these six and say nothing of others.
    app_.Trace<LevelCompleted>("LevelCompleted");
    app_.Trace<LevelCompletedWindowOpened>("LevelCompletedWindowOpened");
    app_.Trace<BlockInput>("BlockInput");
    app_.Trace<ResumeInput>("ResumeInput");
    app_.Trace<FadeIn>("FadeIn");
    app_.Trace<SwitchingToHomeInitial>("SwitchingToHomeInitial");
    app_.Subscribe<AdditionalCoinsOfferAccepted>([this](const AdditionalCoinsOfferAccepted& offer) { offers_.push_back(offer); });
  }

  // Call it before Open: the window receives its services when it is injected, and without this
  // binding it has no bonus at all.
  void WithBonus(CoinsAdditionalRewardType type, std::shared_ptr<CoinsAdditionalRewardConfig> config) {
    bonus_->answer = {type, std::move(config)};
    app_.Container().Bind<IAdditionalLevelReward>().FromInstance(bonus_);
  }
  LevelCompletedWindow& Open() { return app_.Open<LevelCompletedWindow>(); }
  bool Active(const LevelCompletedWindow& window, const std::string& path) {
    // Looks at the whole parent chain, so a button counts as hidden while its Panel/Buttons parent
    // is off, whatever its own state.
    return window.GetTransform().Find(path)->GetGameObject().ActiveInHierarchy();
  }
  std::string TextAt(const LevelCompletedWindow& window, const std::string& path) {
    return window.GetTransform().Find(path)->GetGameObject().GetComponent<engine::Text>()->GetText();
  }

  testing::WindowTestApp app_{{"UI/LevelCompletedWindow", "UI/RouletteBarSegment"}};
  std::shared_ptr<testing::TestLevelProvider> levels_ = std::make_shared<testing::TestLevelProvider>();
  std::shared_ptr<testing::TestRankSystem> rank_ = std::make_shared<testing::TestRankSystem>();
  std::shared_ptr<testing::TestLevelReward> reward_ = std::make_shared<testing::TestLevelReward>();
  std::shared_ptr<testing::TestWallet> wallet_ = std::make_shared<testing::TestWallet>();
  std::shared_ptr<Corvath::Ads::testing::TestAdvertiser> advertiser_ =
      std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
  // Declared after advertiser_ because members are initialized in declaration order and this one
  // copies that pointer.
  std::shared_ptr<TestBonus> bonus_ = std::make_shared<TestBonus>(advertiser_);
  std::vector<AdditionalCoinsOfferAccepted> offers_;
};

TEST_F(LevelCompletedWindowTest, WithoutABonusTheButtonsWaitForTheModeCheckAndContinueLeavesOnce) {
  LevelCompletedWindow& window = Open();
  EXPECT_THAT(app_.trace, ElementsAre("BlockInput", "LevelCompletedWindowOpened"));
  // Three seconds cover the coin delay, the count-up, the pause after it and the rank step.
  app_.Engine().Seconds(3);
  EXPECT_FALSE(Active(window, "Panel/Buttons"));
  EXPECT_EQ(TextAt(window, "Panel/Coins/Row/Number"), "30");
  EXPECT_EQ(TextAt(window, "Panel/Rank/Bar/Progress"), "70/100");
  // The score is the gain of 70 - 40, while the bar's text above shows the new total.
  EXPECT_EQ(TextAt(window, "Panel/Rank/Score/Number"), "30");
  EXPECT_EQ(reward_->applied, 1);

  app_.Signals().Fire(TryAnotherModeOptionChecked{false});
  EXPECT_TRUE(Active(window, "Panel/Buttons/ContinueButton"));
  app_.trace.clear();
  // The first press claims the leaving, so the second press and the home button must add nothing
  // to the trace.
  app_.Press(window, "Panel/Buttons/ContinueButton");
  app_.Press(window, "Panel/Buttons/ContinueButton");
  app_.Press(window, "Panel/Buttons/HomeButton");
  // Longer than the one-second fade before a home leave, so a wrongly accepted home press would
  // have shown up in the trace by now.
  app_.Engine().Seconds(2);
  EXPECT_THAT(app_.trace, ElementsAre("ResumeInput", "LevelCompleted"));
  EXPECT_EQ(app_.Windows().FindWindow<LevelCompletedWindow>(), nullptr);
  // Still one after the window has gone: OnDestroy sees that the count-up already applied the
  // reward.
  EXPECT_EQ(reward_->applied, 1);
}

// The shop's bottle-skin gift, due or not, as the test sets it; counts the questions.
class TestBottleSkinGift final : public IBottleSkinGiftProgress {
 public:
  bool IsSkinProgressReached() override {
    ++asked;
    return due;
  }
  bool due = false;
  int asked = 0;
};

// With the rank system off the rank panel's step asks for the bottle-skin gift once, and only a due gift is
// claimed; with it on the gift is not asked about.
TEST_F(LevelCompletedWindowTest, TheRankStepClaimsADueBottleSkinOnlyWithTheRankSystemOff) {
  app_.Declare<ClaimGift>();
  int bottleClaims = 0;
  app_.Subscribe<ClaimGift>([&bottleClaims](const ClaimGift& claim) {
    // Counts only a claim that matches in full: one sort-bottle shop item that did not come from a
    // roulette.
    if (claim.Gift == GiftType::SortBottleShopItem && claim.Count == 1 && !claim.RouletteGift) ++bottleClaims;
  });
  // Each row is rank system on, gift due and expected claims. The last row has a due gift that
  // stays unclaimed because the ranks are on.
  for (const auto& [rankActive, due, claims] : std::vector<std::tuple<bool, bool, int>>{
           {false, true, 1}, {false, false, 0}, {true, true, 0}}) {
    auto gift = std::make_shared<TestBottleSkinGift>();
    gift->due = due;
    rank_->active = rankActive;
    // Replaces the binding of the previous pass, so the window opened next gets this pass's gift.
    app_.Container().Rebind<IBottleSkinGiftProgress>().FromInstance(
        std::static_pointer_cast<IBottleSkinGiftProgress>(gift));
    bottleClaims = 0;
    LevelCompletedWindow& window = Open();
    app_.Engine().Seconds(3);
    EXPECT_EQ(bottleClaims, claims) << rankActive << due;
    // With ranks on, RankStep returns before it reaches the gift, so the question itself is never
    // asked.
    EXPECT_EQ(gift->asked, rankActive ? 0 : 1) << rankActive << due;
    // Closes the window and lets a second pass, so the next pass opens a fresh one.
    window.Close();
    app_.Engine().Seconds(1);
  }
}

TEST_F(LevelCompletedWindowTest, HomeFadesAndLeavesWithoutCompletingTheLevel) {
  LevelCompletedWindow& window = Open();
  app_.Signals().Fire(TryAnotherModeOptionChecked{false});
  app_.trace.clear();
  app_.Press(window, "Panel/Buttons/HomeButton");
  app_.Press(window, "Panel/Buttons/HomeButton");
  app_.Engine().Seconds(2);
  // LevelCompleted is absent, and the second press adds no second fade.
  EXPECT_THAT(app_.trace, ElementsAre("FadeIn", "ResumeInput", "SwitchingToHomeInitial"));
  // Left before the count-up ended: the level's coins are still paid, once.
  EXPECT_EQ(reward_->applied, 1);
}

TEST_F(LevelCompletedWindowTest, AFixedAmountBonusMakesTheRewardItsAmountAndContinues) {
  auto fixed = std::make_shared<FixedAmountConfig>();
  fixed->AdditionalCoins = 100;
  WithBonus(CoinsAdditionalRewardType::FixedAdditionalReward, fixed);
  wallet_->balance = 250;
  LevelCompletedWindow& window = Open();
  // Just past BonusSetUpDelay of one second, when the offer has been looked up.
  app_.Engine().Seconds(1.1);
  EXPECT_EQ(bonus_->asked, "Mordane 2");
  EXPECT_FALSE(Active(window, "Panel/Buttons/ContinueButton"));
  app_.trace.clear();
  // Called directly, without the ad button, to test the grant on its own.
  window.IncreaseOverallLevelReward();
  app_.Engine().Seconds(3);
  // The level's 30 coins become 100 in total, so the offer below reports the 70 that were added,
  // not 100.
  EXPECT_EQ(reward_->reward, 100);
  ASSERT_EQ(offers_.size(), 1u);
  EXPECT_EQ(offers_[0].OfferType, "FixedCoinsAmount");
  EXPECT_EQ(offers_[0].OfferValue, "70");
  EXPECT_EQ(offers_[0].OverallPlayerReward, 100);
  // The bonus was asked for with level 2, while the offer event reports one less.
  EXPECT_EQ(offers_[0].Level, 1);
  EXPECT_EQ(offers_[0].Mode, "Mordane");
  EXPECT_THAT(app_.trace, ElementsAre("ResumeInput", "LevelCompleted"));
}

TEST_F(LevelCompletedWindowTest, AFixedMultiplierShowsWhatTheAdAdds) {
  auto multiplier = std::make_shared<FixedMultiplierConfig>();
  multiplier->Multiplier = 3;
  WithBonus(CoinsAdditionalRewardType::Multiplier, multiplier);
  LevelCompletedWindow& window = Open();
  app_.Engine().Seconds(1.1);
  // Turns the button group on; without it both checks below would read inactive because of the
  // parent.
  app_.Signals().Fire(TryAnotherModeOptionChecked{false});
  EXPECT_TRUE(Active(window, "Panel/Buttons/Bonus"));
  EXPECT_FALSE(Active(window, "Panel/Buttons/ContinueButton"));
  // The reward of 30 times the multiplier of 3.
  EXPECT_EQ(TextAt(window, "Panel/Buttons/Bonus/AdButton/Label"), "+90");
}

TEST_F(LevelCompletedWindowTest, ChoosingTheOtherModeClosesTheWindowWithoutCompletingTheLevel) {
  LevelCompletedWindow& window = Open();
  app_.Signals().Fire(TryAnotherModeOptionChecked{true});
  // A shown mode offer keeps the buttons off until its window closes.
  EXPECT_FALSE(Active(window, "Panel/Buttons"));
  app_.Signals().Fire<TryAnotherModeWindowClosed>();
  EXPECT_TRUE(Active(window, "Panel/Buttons"));
  app_.trace.clear();
  app_.Signals().Fire<TryAnotherModeButtonPressed>();
  app_.Engine().Seconds(1);
  EXPECT_EQ(app_.Windows().FindWindow<LevelCompletedWindow>(), nullptr);
  // Empty, so leaving for the other mode neither completes the level nor plays the home fade.
  EXPECT_THAT(app_.trace, ElementsAre());
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

class LevelCompletedBonusTest : public LevelCompletedWindowTest {
 protected:
  // Call it before opening the window. The bonus double already holds the same advertiser; this
  // binds it in the container as well and declares the signal that announces a change in ad
  // readiness.
  void WithAdvertiser() {
    app_.Declare<Corvath::Ads::RewardedAdAvailabilityChanged>();
    app_.Container().Bind<Corvath::Ads::IAdvertiser>().FromInstance(advertiser_);
  }
  // Opens the window and lets the bonus set up and the leaving buttons show.
  LevelCompletedWindow& OpenWithButtons() {
    LevelCompletedWindow& window = Open();
    // Passes the one-second bonus delay by a tenth, which also gives a roulette arrow that much
    // running time.
    app_.Engine().Seconds(1.1);
    app_.Signals().Fire(TryAnotherModeOptionChecked{false});
    app_.Engine().Frame();
    return window;
  }
  engine::Button& ButtonAt(const LevelCompletedWindow& window, const std::string& path) {
    return *window.GetTransform().Find(path)->GetGameObject().GetComponent<engine::Button>();
  }
  static std::shared_ptr<FixedAmountConfig> Fixed100() {
    auto fixed = std::make_shared<FixedAmountConfig>();
    fixed->AdditionalCoins = 100;
    return fixed;
  }
  static std::shared_ptr<RouletteMultiplierConfig> Roulette(std::vector<int> multipliers, std::vector<float> areas) {
    // Multipliers and areas pair up by index, and the colors are filled to the same count as the
    // areas.
    auto roulette = std::make_shared<RouletteMultiplierConfig>();
    roulette->SectorsMultipliers = std::move(multipliers);
    roulette->SectorsAreas = std::move(areas);
    roulette->SectorsColors.assign(roulette->SectorsAreas.size(), "#E53935");
    return roulette;
  }
  float ArrowX(const LevelCompletedWindow& window) {
    return engine::RectTransform::Of(window.GetTransform().Find("Panel/Buttons/Roulette/Bar/Arrow")->GetGameObject())
        ->AnchoredPosition()
        .x;
  }

  // Shared by the two tests that follow, one with no advertiser bound and one with an advertiser
  // whose ad is not ready. Both must look the same to the player.
  void ExpectNoAdBonus() {
    advertiser_->rewardedReady = false;
    WithBonus(CoinsAdditionalRewardType::FixedAdditionalReward, Fixed100());
    LevelCompletedWindow& window = OpenWithButtons();
    EXPECT_EQ(TextAt(window, std::string(FixedAd) + "/AdMark"), "NO AD");
    EXPECT_FALSE(ButtonAt(window, FixedAd).IsInteractable());
    // A tap on the disabled button must neither show an ad nor report an offer.
    app_.Press(window, FixedAd);
    app_.Engine().Seconds(1);
    EXPECT_TRUE(advertiser_->shownRewarded.empty());
    EXPECT_TRUE(offers_.empty());
    // The player still leaves without the ad.
    app_.trace.clear();
    app_.Press(window, "Panel/Buttons/Bonus/NoThanksButton");
    EXPECT_THAT(app_.trace, ElementsAre("ResumeInput", "LevelCompleted"));
  }

  static constexpr const char* FixedAd = "Panel/Buttons/Bonus/AdButton";
  static constexpr const char* RouletteAd = "Panel/Buttons/Roulette/AdButton";
};

// Leaves out WithAdvertiser, so the container has no advertiser at all.
TEST_F(LevelCompletedBonusTest, WithoutAnAdvertiserTheBonusReadsNoAdAndATapShowsNothing) { ExpectNoAdBonus(); }

TEST_F(LevelCompletedBonusTest, WithAnAdNotReadyTheBonusReadsNoAdAndATapShowsNothing) {
  WithAdvertiser();
  ExpectNoAdBonus();
}

TEST_F(LevelCompletedBonusTest, TheBonusButtonFollowsTheAdBecomingReady) {
  WithAdvertiser();
  advertiser_->rewardedReady = false;
  WithBonus(CoinsAdditionalRewardType::FixedAdditionalReward, Fixed100());
  LevelCompletedWindow& window = OpenWithButtons();
  advertiser_->rewardedReady = true;
  // The mark and the button change on the open window through this signal, with no reopening.
  app_.Signals().Fire(Corvath::Ads::RewardedAdAvailabilityChanged{true});
  EXPECT_EQ(TextAt(window, std::string(FixedAd) + "/AdMark"), "AD");
  EXPECT_TRUE(ButtonAt(window, FixedAd).IsInteractable());
}

TEST_F(LevelCompletedBonusTest, ASkippedAdGivesTheButtonBackAndAWatchedOneGrantsOnceAndContinues) {
  WithAdvertiser();
  WithBonus(CoinsAdditionalRewardType::FixedAdditionalReward, Fixed100());
  LevelCompletedWindow& window = OpenWithButtons();
  // This result plays the skipped ad: the ad is shown, but no reward follows.
  advertiser_->rewardedResult = AdResult::NULL_;
  app_.Press(window, FixedAd);
  EXPECT_THAT(advertiser_->shownRewarded, ElementsAre("BonusRouletteCoinsLevelRewardFixed"));
  EXPECT_TRUE(Active(window, FixedAd));
  // The button must come back usable, since the same one is pressed again below.
  EXPECT_TRUE(ButtonAt(window, FixedAd).IsInteractable());
  EXPECT_TRUE(offers_.empty());

  advertiser_->rewardedResult = AdResult::Watched;
  app_.trace.clear();
  app_.Press(window, FixedAd);
  // Gone right after the watched ad, before the grant's animation ends, so the offer cannot be
  // taken twice.
  EXPECT_FALSE(Active(window, FixedAd));
  app_.Engine().Seconds(3);
  EXPECT_EQ(reward_->reward, 100);
  ASSERT_EQ(offers_.size(), 1u);
  EXPECT_EQ(offers_[0].OfferValue, "70");
  EXPECT_THAT(app_.trace, ElementsAre("ResumeInput", "LevelCompleted"));
}

TEST_F(LevelCompletedBonusTest, TheRouletteGrantsTheMultiplierUnderItsArrow) {
  WithAdvertiser();
  WithBonus(CoinsAdditionalRewardType::RouletteRewardMultiplier, Roulette({2, 3, 5}, {20, 30, 50}));
  LevelCompletedWindow& window = OpenWithButtons();
  EXPECT_TRUE(Active(window, "Panel/Buttons/Roulette"));
  EXPECT_FALSE(Active(window, "Panel/Buttons/ContinueButton"));
  std::vector<std::string> labels;
  std::vector<float> widths;
  for (auto* segment : window.GetTransform().Find("Panel/Buttons/Roulette/Bar")->GetGameObject()
                           .GetComponentsInChildren<RouletteBarSegment>()) {
    labels.push_back(segment->GetTransform().Find("Label")->GetGameObject().GetComponent<engine::Text>()->GetText());
    widths.push_back(engine::RectTransform::Of(segment->GetGameObject())->GetRect().width);
  }
  EXPECT_THAT(labels, ElementsAre("x2", "x3", "x5"));
  // The bar is 800 wide and the areas sum to 100, so 20, 30 and 50 give 160, 240 and 400. From the
  // left edge at -400, the x3 segment runs from -240 to 0.
  EXPECT_THAT(widths, ElementsAre(160, 240, 400));

  // 700 units a second from -400: about -50 after half a second, over the x3 segment.
  app_.Engine().Seconds(0.4);
  EXPECT_EQ(TextAt(window, std::string(RouletteAd) + "/Label"), "+90");

  // A skipped ad lets the arrow move on; a watched one stops it where the player saw it.
  advertiser_->rewardedResult = AdResult::NULL_;
  app_.Press(window, RouletteAd);
  const float afterSkip = ArrowX(window);
  // Moves the arrow about 35 units, from around -50 to around -15, which is still inside the x3
  // segment for the second press.
  app_.Engine().Seconds(0.05);
  EXPECT_NE(ArrowX(window), afterSkip);
  advertiser_->rewardedResult = AdResult::Watched;
  app_.Press(window, RouletteAd);
  const float stopped = ArrowX(window);
  app_.Engine().Seconds(3);
  ASSERT_EQ(offers_.size(), 1u);
  EXPECT_EQ(offers_[0].OfferType, "RouletteMultiplier");
  EXPECT_EQ(offers_[0].OfferValue, "x3") << "arrow at " << stopped;
  // The total is 30 times 3, which means an increase of 60 over the level's own coins.
  EXPECT_EQ(reward_->reward, 90);
}

TEST_F(LevelCompletedBonusTest, ARouletteStoppedAtOneAddsNothingYetReportsTheOffer) {
  WithAdvertiser();
  // One sector fills the whole bar, so the result does not depend on where the arrow stops.
  WithBonus(CoinsAdditionalRewardType::RouletteRewardMultiplier, Roulette({1}, {100}));
  LevelCompletedWindow& window = OpenWithButtons();
  EXPECT_EQ(TextAt(window, std::string(RouletteAd) + "/Label"), "+30");
  app_.Press(window, RouletteAd);
  app_.Engine().Seconds(3);
  // 30 times 1 leaves an increase of 0, yet the offer is still reported as x1.
  EXPECT_EQ(reward_->reward, 30);
  ASSERT_EQ(offers_.size(), 1u);
  EXPECT_EQ(offers_[0].OfferValue, "x1");
  EXPECT_EQ(offers_[0].OverallPlayerReward, 30);
}

}  // namespace
}  // namespace Game
