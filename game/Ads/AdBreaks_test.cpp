// The two ad breaks: their window, placement and reward, and when the idle and return breaks come.
#include <gtest/gtest.h>

#include <chrono>

#include "ads/Advertiser/AdSignals.h"
#include "ads/testing/TestAdDoubles.h"
#include "game/Ads/AdBreakWindow.h"
#include "game/Ads/AppOpenAdController.h"
#include "game/Ads/IdleAdController.h"
#include "game/Ads/testing/AdBreakDoubles.h"
#include "game/ShapesGame/Tutorials/ShapesHintTutorialView.h"
#include "game/Shared/Currencies/Coin.h"
#include "game/Shared/TutorialsSystem/GameStartTutorialView.h"
#include "game/SortGame/Tutorials/AdditionalFlaskTutorialView.h"
#include "game/Shared/testing/ManualDeviceClock.h"
#include "game/Shared/testing/TestWallet.h"
#include "game/Shared/Views/testing/WindowTestApp.h"

namespace Game::Ads {
namespace {

using Corvath::Ads::AdResult;
using std::chrono::seconds;

// The extra-bottle and hint tutorials wait on a button during play; a break may come over them, but not
// over a tutorial that leads the player.
TEST(AdBreakBlockingWindowsTest, EveryTutorialButTheExtraBottleAndHintTutorialsHoldsABreakBack) {
  // The views are checked bare, without an app or a window stack, since the answer depends on the
  // window's type and its own HoldsBackAdBreaks.
  AdditionalFlaskTutorialView extraBottle;
  Shapes::ShapesHintTutorialView hint;
  GameStartTutorialView gameStart;
  EXPECT_FALSE(AdBreakBlockingWindows::IsBlockingTutorial(&extraBottle));
  EXPECT_FALSE(AdBreakBlockingWindows::IsBlockingTutorial(&hint));
  EXPECT_TRUE(AdBreakBlockingWindows::IsBlockingTutorial(&gameStart));
}

// Runs the real controllers, runner and window against doubles for the advertiser, level state,
// wallet, application events and device clock. Engine time and the device clock move separately,
// so a test can let time pass in the background without running a frame.
class AdBreaksTest : public ::testing::Test {
 protected:
  AdBreaksTest() {
    // The window's template type has to be known before a test creates an AdBreakWindow.
    RegisterAdTemplates(app_.Components());
    app_.Declare<HomeInitialized>();
    app_.Declare<PauseGame>();
    app_.Declare<ResumeGame>();
    app_.Declare<CloseAppOpenAdProposalWindow>();
    app_.Declare<CloseIdleAdWindow>();
    app_.Declare<ClaimGift>();
    app_.Declare<RateUsWindowHighRatingPressed>();
    app_.Declare<InitiatedPurchaseRequest>();
    app_.Declare<Corvath::Ads::AdClicked>();
    app_.Declare<Corvath::Ads::AdDisplayed>();
    app_.Declare<Corvath::Ads::AppOpenAdDisplayed>();
    app_.Declare<Corvath::Ads::RewardedAdWatched>();
    // Only these six signals are written to the trace, in firing order; the tests compare whole
    // traces to prove the order of pause, resume and close.
    app_.Trace<BlockInput>("BlockInput");
    app_.Trace<PauseGame>("PauseGame");
    app_.Trace<ResumeInput>("ResumeInput");
    app_.Trace<ResumeGame>("ResumeGame");
    app_.Trace<CloseIdleAdWindow>("CloseIdleAdWindow");
    app_.Trace<CloseAppOpenAdProposalWindow>("CloseAppOpenAdProposalWindow");
    app_.Subscribe<ClaimGift>([this](const ClaimGift& gift) { gifts_.push_back(gift); });
    // The reward provider creates its Coin through this factory, so the type is registered first.
    money_->Register<Coin>();
    // Five idle seconds and no cooldown: a break can follow another after one idle period. Tests
    // about the cooldown set their own.
    idle_->IdleAdConfig = {.IsEnabled = true,
                           .UseAppOpenAds = true,
                           .MinLevel = 3,
                           .CooldownSeconds = 0,
                           .IdleAdTimerAndroid = 5,
                           .IdleAdTimerIos = 5,
                           .RewardType = RewardType::Coins,
                           .RewardAmount = 50};
    // Differs from the idle break in reward, cooldown and kind of ad, so a mix-up of the two
    // configs shows in the results.
    appOpen_->AppOpenAdConfig = {.IsEnabled = true,
                                 .UseAppOpenAds = false,
                                 .MinOverallLevel = 3,
                                 .CooldownSeconds = 300,
                                 .AddCooldownOnRewardedSec = 60,
                                 .AppBackgroundMinTime = 30,
                                 .RewardType = RewardType::Coins,
                                 .RewardAmount = 20};
    levels_->state.Mode = GameMode::Sort;
    // With all three level numbers at 1 the minimum of 3 is met; a later test drops only the sort
    // level to 0 and the break stays away.
    levels_->state.SortLevelNumber = levels_->state.MordaneLevelNumber = levels_->state.TimeAttackLevelNumber = 1;
    engine::DiContainer& c = app_.Container();
    // The doubles are bound as shared instances, so a test can change a config or the advertiser's
    // answer after the controllers exist.
    c.Bind<Corvath::Ads::IAdvertiser>().FromInstance(advertiser_);
    c.Bind<Corvath::Ads::IAdDisabler>().FromInstance(disabler_);
    c.Bind<IAdLevelState>().FromInstance(levels_);
    c.Bind<IdleAdConfigs>().FromInstance(idle_);
    c.Bind<AppOpenAdConfigs>().FromInstance(appOpen_);
    c.Bind<Corvath::Wallet::IWallet>().FromInstance(wallet_);
    c.Bind<Corvath::Currencies::MoneyFactory>().FromInstance(money_);
    c.Bind<Corvath::Utils::IApplicationEventsTracker>().FromInstance(events_);
    c.Bind<platform::notifications::IDeviceClock>().FromInstance(clock_);
    c.Bind<Corvath::Ads::IAdsInfoProvider>().FromInstance(history_);
    c.Bind<HideMRecCommand>().AsSingle();
    c.Bind<ShowMRecCommand>().AsSingle();
    c.Bind<AdPlacementProvider>().AsSingle();
    c.Bind<AdBreakRewardProvider>().AsSingle();
    c.Bind<AdBreakRunner>().AsSingle();
    c.Bind<IdleAdController>().AsSingle();
    c.Bind<AppOpenAdController>().AsSingle();
  }

  // Engine time and the device's clock together.
  void Wait(double secondsToWait) {
    // The device clock jumps the whole way before the engine runs its frames, so code in those
    // frames already reads the end time.
    clock_->Advance(std::chrono::milliseconds(static_cast<long long>(secondsToWait * 1000)));
    app_.Engine().Seconds(secondsToWait);
  }
  // Null when no break window is open.
  AdBreakWindow* Window() { return app_.Windows().FindWindow<AdBreakWindow>(); }
  std::shared_ptr<IdleAdController> StartIdle() {
    auto controller = app_.Container().Resolve<IdleAdController>();  // initialised as it is made
    app_.Signals().Fire<HomeInitialized>();
    Wait(1.1);  // the listener comes a second later; the idle time counts from then
    return controller;
  }
  std::shared_ptr<AppOpenAdController> StartAppOpen() {
    // The return break needs no HomeInitialized signal, unlike the idle one.
    return app_.Container().Resolve<AppOpenAdController>();  // initialised as it is made
  }
  // Into the background for `away` seconds of the device clock and back, then the return check.
  void Return(double away) {
    events_->Pause(true);
    // Only the device clock moves while away. The engine time afterwards leaves that clock alone,
    // so the time in the background is exactly `away`, which the test of the minimum relies on.
    clock_->Advance(std::chrono::milliseconds(static_cast<long long>(away * 1000)));
    events_->Pause(false);
    app_.Engine().Seconds(0.35);
  }
  // The window's opening and the half second before the ad.
  void UntilTheAd() { Wait(1.3); }

  Game::testing::WindowTestApp app_{"UI/AdBreakWindow"};
  std::vector<ClaimGift> gifts_;
  std::shared_ptr<testing::RecordingAdvertiser> advertiser_ = std::make_shared<testing::RecordingAdvertiser>();
  std::shared_ptr<Corvath::Ads::testing::TestAdDisabler> disabler_ =
      std::make_shared<Corvath::Ads::testing::TestAdDisabler>();
  std::shared_ptr<testing::FixedAdLevelState> levels_ = std::make_shared<testing::FixedAdLevelState>();
  std::shared_ptr<IdleAdConfigs> idle_ = std::make_shared<IdleAdConfigs>();
  std::shared_ptr<AppOpenAdConfigs> appOpen_ = std::make_shared<AppOpenAdConfigs>();
  std::shared_ptr<Game::testing::TestWallet> wallet_ = std::make_shared<Game::testing::TestWallet>();
  std::shared_ptr<Corvath::Currencies::MoneyFactory> money_ = std::make_shared<Corvath::Currencies::MoneyFactory>();
  std::shared_ptr<testing::TestApplicationEvents> events_ = std::make_shared<testing::TestApplicationEvents>();
  // A fixed start makes each run alike, and it lies far from the earliest time that stands for
  // "never".
  std::shared_ptr<Game::testing::ManualDeviceClock> clock_ = std::make_shared<Game::testing::ManualDeviceClock>(
      platform::notifications::UtcTime(std::chrono::hours(24 * 365 * 50)));
  // Built from clock_, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  std::shared_ptr<Corvath::Ads::AdsInfoProvider> history_ = std::make_shared<Corvath::Ads::AdsInfoProvider>(clock_);
};

TEST_F(AdBreaksTest, TheWindowShowsTheRewardsIconAndAmountAndNoPictureForATypeWithoutOne) {
  AdBreakWindow& window = app_.Windows().CreateWindow<AdBreakWindow>(Corvath::Ui::UiRootType::Global);
  auto* icon = window.GetTransform().Find("Panel/RewardContainer/RewardIcon")->GetGameObject().GetComponent<engine::Image>();
  auto* text = window.GetTransform().Find("Panel/RewardContainer/RewardText")->GetGameObject().GetComponent<engine::Text>();
  struct Case {
    RewardType type;
    int amount;
    std::string sprite;
  };
  // The sprite names come from the window's template, so a change of its icon list has to be
  // matched here.
  for (const Case& c : {Case{RewardType::Coins, 50, "Coin"}, Case{RewardType::ShapesHint, 2, "RatingStar"},
                        Case{RewardType::SortUndo, 3, "circle"}}) {
    window.SetupWindow(c.amount, c.type);
    EXPECT_EQ(icon->Sprite(), c.sprite);
    EXPECT_TRUE(icon->Enabled());
    EXPECT_EQ(text->GetText(), "+" + std::to_string(c.amount));
  }
  // These parts carry no icon list, so BottlePart finds no entry. The format was kept in Awake and
  // outlives the swap of parts, hence "+7" below.
  AdBreakWindow::Parts parts;
  parts.rewardIcon = icon;
  parts.rewardText = text;
  window.SetParts(parts);
  window.SetupWindow(7, RewardType::BottlePart);
  EXPECT_FALSE(icon->Enabled());
  EXPECT_EQ(text->GetText(), "+7");
}

TEST_F(AdBreaksTest, TheWindowHidesAVisibleMrecAndBringsItBackWhenEitherBreaksSignalClosesIt) {
  // Has to be set before the window exists, because Awake looks at it once.
  advertiser_->mrecVisible = true;
  app_.Windows().CreateWindow<AdBreakWindow>(Corvath::Ui::UiRootType::Global);
  EXPECT_FALSE(advertiser_->mrecVisible);
  app_.Signals().Fire<CloseAppOpenAdProposalWindow>();
  // Leaves time for the closing animation; the rectangle returns only as the window closes.
  Wait(1);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(advertiser_->mrecVisible);
}

TEST_F(AdBreaksTest, ThePlacementNamesWhatIsPlayedAndTheRewardGoesWhereItsTypeSays) {
  auto placements = app_.Container().Resolve<AdPlacementProvider>();
  EXPECT_EQ(placements->GetAdPlacement(), "SortLvl");
  levels_->state.ChallengeActive = true;
  EXPECT_EQ(placements->GetAdPlacement(), "ChallengesLvl");
  // The challenge is still active here; the new level info alone turns the answer from challenge
  // to time attack.
  levels_->state.Challenge = ChallengeLevelInfo{1, 1, true};
  EXPECT_EQ(placements->GetAdPlacement(), "TimeAttackLvl");

  auto rewards = app_.Container().Resolve<AdBreakRewardProvider>();
  struct Case {
    RewardType type;
    std::optional<GiftType> gift;
  };
  for (const Case& c : {Case{RewardType::SortUndo, GiftType::SortUndo},
                        Case{RewardType::BottlePart, GiftType::SortAdditionalBottle},
                        Case{RewardType::ShapesHint, GiftType::ShapesHint}, Case{RewardType::Coins, std::nullopt}}) {
    gifts_.clear();
    idle_->IdleAdConfig.RewardType = c.type;
    // The return break's type stays at coins, so reading the wrong config would pay coins for the
    // three gift cases.
    appOpen_->AppOpenAdConfig.RewardType = RewardType::Coins;
    rewards->ProvidePlayerReward(AdBreakType::IdleAd, 4);
    if (c.gift) {
      ASSERT_EQ(gifts_.size(), 1u);
      EXPECT_EQ(gifts_[0].Gift, *c.gift);
      EXPECT_EQ(gifts_[0].Count, 4);
    }
  }
  // Of the four cases only Coins reaches the wallet, once with 4; the next grant of 6 makes 10.
  EXPECT_EQ(wallet_->balance, 4);
  rewards->ProvidePlayerReward(AdBreakType::AppOpen, 6);  // the app-open break's own type: coins
  EXPECT_EQ(wallet_->balance, 10);
}

TEST_F(AdBreaksTest, AnIdleBreakCoversTheGameShowsTheAdPaysOnceAndWithoutCooldownComesAgain) {
  auto controller = StartIdle();
  // StartIdle has used 0.1 s of the idle time, so this stands at 4.9 of 5 s; the 0.3 s that follow
  // pass the limit at 5.2.
  Wait(4.8);
  EXPECT_EQ(Window(), nullptr);
  Wait(0.3);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(app_.trace, (std::vector<std::string>{"BlockInput", "PauseGame"}));
  UntilTheAd();
  ASSERT_TRUE(advertiser_->IsShowing());
  EXPECT_EQ(advertiser_->fullScreen.back().placement, "SortLvlIdleAd");
  // UseAppOpenAds is true for the idle break, so no interstitial is asked for.
  EXPECT_FALSE(advertiser_->fullScreen.back().useInterstitial);
  advertiser_->End(AdResult::Watched);
  // The game resumes before the close signal, so the closing animation plays over a running game.
  EXPECT_EQ(app_.trace, (std::vector<std::string>{"BlockInput", "PauseGame", "ResumeInput", "ResumeGame",
                                                  "CloseIdleAdWindow"}));
  EXPECT_EQ(wallet_->balance, 50);
  Wait(1);
  EXPECT_EQ(Window(), nullptr);
  // With the second above this makes 5.5 s since the ad ended, just over one idle period. The
  // balance stays at 50 because the new window has not reached its ad.
  Wait(4.5);
  EXPECT_NE(Window(), nullptr) << "one idle period after the last break";
  EXPECT_EQ(wallet_->balance, 50);
}

TEST_F(AdBreaksTest, AnIdleBreakThatCannotShowTriesAgainOneIdlePeriodLaterUnlessAdsWereRemoved) {
  auto controller = StartIdle();
  advertiser_->appOpenReady = false;
  // The first try falls at 5 s and fails; each later wait of 5 s takes in exactly one more try, at
  // 10 s and at 15 s.
  Wait(5.2);
  EXPECT_EQ(Window(), nullptr) << "no ad ready";
  advertiser_->appOpenReady = true;
  levels_->state.SortLevelNumber = 0;
  Wait(5);
  EXPECT_EQ(Window(), nullptr) << "level too low";
  levels_->state.SortLevelNumber = 1;
  Wait(5);
  EXPECT_NE(Window(), nullptr);
  // The controller counts as trying for as long as its break is under way.
  EXPECT_TRUE(controller->IsTryingToShowAd());
}

TEST_F(AdBreaksTest, RemovingAdsStopsTheIdleTimerForGood) {
  auto controller = StartIdle();
  // Ads are removed for just the one try at 5 s. The 12 s afterwards would hold two more tries if
  // the timer still ran.
  disabler_->removed = true;
  Wait(5.2);
  disabler_->removed = false;
  Wait(12);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_FALSE(controller->IsTryingToShowAd());
}

TEST_F(AdBreaksTest, AnUnwatchedBreakGrantsNothingClosesItsWindowAndRestartsTheIdleTimer) {
  // A long cooldown, so that the window at the end can come only if the unwatched break did not
  // start it.
  idle_->IdleAdConfig.CooldownSeconds = 300;
  auto controller = StartIdle();
  Wait(5.2);
  UntilTheAd();
  advertiser_->End(AdResult::NotAvailable);
  Wait(1);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(wallet_->balance, 0);
  EXPECT_FALSE(controller->IsTryingToShowAd());
  // 5.5 s after the ad ended: past the idle time of 5 s and far short of the 300 s cooldown.
  Wait(4.5);
  EXPECT_NE(Window(), nullptr) << "no cooldown after an unwatched break";
}

TEST_F(AdBreaksTest, AWindowClosedBeforeItsAdResumesOnceAndTheIdleBreakComesAgain) {
  auto controller = StartIdle();
  Wait(5.2);
  ASSERT_NE(Window(), nullptr);
  Window()->Close();  // as the other break does with an open ad-break window
  // Long enough for the opening and the delay to pass, so an ad that was still coming would have
  // been asked for.
  Wait(2);
  EXPECT_TRUE(advertiser_->fullScreen.empty());
  // No close signal follows, since the window is already gone: the runner only resumes and reports
  // the result.
  EXPECT_EQ(app_.trace, (std::vector<std::string>{"BlockInput", "PauseGame", "ResumeInput", "ResumeGame"}));
  EXPECT_FALSE(controller->IsTryingToShowAd());
  // 2 and 3.5 s make 5.5 s since the close, again one idle period.
  Wait(3.5);
  EXPECT_NE(Window(), nullptr);
}

TEST_F(AdBreaksTest, NoIdleBreakWhileTheGameIsInTheBackgroundOrAFullScreenAdShows) {
  auto controller = StartIdle();
  Wait(3);
  events_->Pause(true);  // a full-screen ad sends the game to the background
  // Twice the idle time passes in the background without a break.
  Wait(10);
  EXPECT_EQ(Window(), nullptr);
  events_->Pause(false);
  // Had the 3 s from before the pause counted, the window would be open by now; from the return it
  // is 4.8 of 5 s.
  Wait(4.8);
  EXPECT_EQ(Window(), nullptr) << "the idle time counts again from the return";
  Wait(0.4);
  EXPECT_NE(Window(), nullptr);
}

TEST_F(AdBreaksTest, APauseDuringTheCooldownKeepsOnlyTheCooldownLeft) {
  idle_->IdleAdConfig.CooldownSeconds = 30;
  auto controller = StartIdle();
  Wait(5.2);
  UntilTheAd();
  advertiser_->End(AdResult::Watched);
  Wait(10);
  events_->Pause(true);
  // Only the device clock moves, so a cooldown counted in engine time alone would miss these 5 s.
  clock_->Advance(seconds(5));
  events_->Pause(false);
  // 30 - 15 s of cooldown left, then the idle time.
  Wait(19.5);
  EXPECT_EQ(Window(), nullptr);
  // The break is due 15 + 5 = 20 s after the return: not yet at 19.5 s, but by 21 s. A cooldown
  // started afresh would make it 35 s.
  Wait(1.5);
  EXPECT_NE(Window(), nullptr);
}

TEST_F(AdBreaksTest, AReturnAfterLongEnoughInTheBackgroundBringsTheBreakAndItsReward) {
  auto controller = StartAppOpen();
  // A tenth of a second short of the minimum of 30 s.
  Return(29.9);
  EXPECT_EQ(Window(), nullptr);
  Return(30);
  ASSERT_NE(Window(), nullptr) << "exactly the minimum background time";
  UntilTheAd();
  ASSERT_TRUE(advertiser_->IsShowing());
  EXPECT_EQ(advertiser_->fullScreen.back().placement, "SortLvlAppOpenAd");
  // UseAppOpenAds is false for this break, so the advertiser is asked for an interstitial.
  EXPECT_TRUE(advertiser_->fullScreen.back().useInterstitial);
  advertiser_->End(AdResult::Watched);
  EXPECT_EQ(wallet_->balance, 20);
  EXPECT_EQ(app_.trace.back(), "CloseAppOpenAdProposalWindow");
  Wait(1);
  // Away long enough, but only 61 s of the 300 s cooldown have passed.
  Return(60);
  EXPECT_EQ(Window(), nullptr) << "on cooldown";
}

TEST_F(AdBreaksTest, AReturnTheGameCausedStartsNoBreakOnce) {
  // Without a cooldown, only the mark left by a redirect can hold the break back.
  appOpen_->AppOpenAdConfig.CooldownSeconds = 0;
  auto controller = StartAppOpen();
  const std::vector<std::function<void()>> redirects = {
      [&] { app_.Signals().Fire<Corvath::Ads::AdDisplayed>(); },
      [&] { app_.Signals().Fire<Corvath::Ads::AdClicked>(); },
      [&] { app_.Signals().Fire<Corvath::Ads::AppOpenAdDisplayed>(); },
      [&] { app_.Signals().Fire<RateUsWindowHighRatingPressed>(); },
      [&] { app_.Signals().Fire<InitiatedPurchaseRequest>(); },
  };
  // Each signal is followed by a return of 60 s, twice the minimum, which would otherwise bring
  // the break.
  for (std::size_t i = 0; i < redirects.size(); ++i) {
    redirects[i]();
    Return(60);
    EXPECT_EQ(Window(), nullptr) << i;
  }
  // No signal comes before this return. The break appears, so none of the five earlier marks is
  // left over.
  Return(60);
  EXPECT_NE(Window(), nullptr) << "the mark is used up by one return";
}

TEST_F(AdBreaksTest, TheReturnFromTheBreaksOwnAppOpenAdStartsNoSecondBreak) {
  appOpen_->AppOpenAdConfig.CooldownSeconds = 0;
  appOpen_->AppOpenAdConfig.UseAppOpenAds = true;
  auto controller = StartAppOpen();
  Return(60);
  UntilTheAd();
  // The network shows its ad over the game and reports it displayed; it lasts longer than the minimum.
  events_->Pause(true);
  app_.Signals().Fire<Corvath::Ads::AppOpenAdDisplayed>();
  // 40 s is above the minimum of 30 and there is no cooldown, so only the displayed signal keeps
  // this return from starting a break.
  clock_->Advance(seconds(40));
  events_->Pause(false);
  advertiser_->End(AdResult::Watched);
  // Covers both the closing animation and the short wait before a return is checked. The balance
  // of 20 shows a single reward.
  Wait(1.5);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(wallet_->balance, 20);
}

TEST_F(AdBreaksTest, AReturnTooSoonAfterAWatchedAdDoesNotTryTheBreak) {
  auto controller = StartAppOpen();
  struct Case {
    Corvath::Ads::AdType type;
    int secondsBefore;
    bool tried;
  };
  // The gap between the ad and the return decides: 4 and 5 s are too soon, 6 s is enough. The case
  // that opens a window comes last, so that no window is left over for another.
  for (const Case& c : {Case{Corvath::Ads::AdType::Interstitial, 4, false},
                        Case{Corvath::Ads::AdType::Rewarded, 5, false},
                        Case{Corvath::Ads::AdType::Interstitial, 6, true}}) {
    events_->Pause(true);
    // Every case is away for 40 s in all, for example 36 s before the ad and 4 s after it, so the
    // minimum background time is always met.
    clock_->Advance(seconds(40 - c.secondsBefore));
    history_->RegisterAdWatch("LevelComplete", AdResult::Watched, c.type);
    clock_->Advance(seconds(c.secondsBefore));
    events_->Pause(false);
    app_.Engine().Seconds(0.35);
    EXPECT_EQ(Window() != nullptr, c.tried) << c.secondsBefore;
  }
}

TEST_F(AdBreaksTest, ARewardedAdPushesTheReturnBreaksCooldown) {
  auto controller = StartAppOpen();
  struct Case {
    int watchedAfter;
    int nextBreakFromNow;
  };
  // 100 s after a break 200 of 300 s are left, and 60 more make 260. After 400 s the cooldown has
  // run out, so the 60 s count from now.
  for (const Case& c : {Case{100, 260}, Case{400, 60}}) {
    Return(60);
    UntilTheAd();
    advertiser_->End(AdResult::Watched);
    const auto breakEnd = clock_->UtcNow();
    Wait(1);
    // Set from the break's end, so the second spent closing the window is not added on top.
    clock_->Set(breakEnd + seconds(c.watchedAfter));
    app_.Signals().Fire<Corvath::Ads::RewardedAdWatched>();
    const auto now = clock_->UtcNow();
    // The last break's time plus the cooldown is when the next may come. In the first case the
    // stored time moves to 60 s after the break's end; in the second it becomes 240 s before now.
    EXPECT_EQ(controller->LastAppOpenInterstitialTime() + seconds(300), now + seconds(c.nextBreakFromNow))
        << c.watchedAfter;
    clock_->Advance(seconds(1000));  // past every cooldown for the next case
  }
}

TEST_F(AdBreaksTest, AReturnBreakWithoutAnAdShowsTheWindowBrieflyAndGrantsNothing) {
  // The advertiser answers as soon as it is asked, so the test has no ad to end.
  advertiser_->answerAtOnce = AdResult::NotAvailable;
  auto controller = StartAppOpen();
  Return(60);
  // The window opens although no ad will come, unlike the idle break, which stays away when no ad
  // is ready.
  EXPECT_NE(Window(), nullptr);
  UntilTheAd();
  Wait(1);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(wallet_->balance, 0);
  // The same signals in the same order as for a watched ad: only the reward is missing.
  EXPECT_EQ(app_.trace, (std::vector<std::string>{"BlockInput", "PauseGame", "ResumeInput", "ResumeGame",
                                                  "CloseAppOpenAdProposalWindow"}));
}

}  // namespace
}  // namespace Game::Ads
