// The claim flow of a box-gifted item: the command that opens the claim window over the level-end window,
// the window's claim and decline, and the main tutorial that the first answer opens.

#include "game/Shop/Gifts/ClaimGiftedShopItemWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/Advertiser/AdSignals.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/Button.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Shared/PlatformSpecific/SessionShowingProvider.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/RateUs/MordaneRateUsProvider.h"
#include "game/Shared/RateUs/MordaneRateUsWindow.h"
#include "game/Shared/RateUs/RateUsTemplates.h"
#include "game/Shared/RateUs/ThankYouWindow.h"
#include "game/Shared/TutorialsSystem/TutorialTemplateTypes.h"
#include "game/Shared/Views/ShieldAndGiftViews.h"
#include "game/Shared/Views/Windows/LevelCompletedWindow.h"
#include "game/Shared/Views/testing/LayoutTypes.h"
#include "game/Shared/Views/testing/WindowTestApp.h"
#include "game/Shared/testing/ShellDoubles.h"
#include "game/Shop/Flow/TryOpenClaimGiftedShopItemWindowCommand.h"
#include "game/Shop/Tutorial/ShopMainTutorialView.h"
#include "game/Shop/Tutorial/ShopTutorialsInstaller.h"
#include "game/Shop/Gifts/ShopGiftTemplateTypes.h"
#include "game/Shop/Views/ShopTemplateTypes.h"
#include "game/Shop/testing/ShopGiftsFixture.h"

namespace Game::Shop {
namespace {

using Corvath::Ui::UiRootType;
using ::testing::ElementsAre;

// Keeps challenge levels out of the progress tracker built in the fixture.
class NoChallenges final : public IChallengesLevelProvider {
 public:
  bool Active() const override { return false; }
  std::optional<ChallengeLevelInfo> CurrentChallenge() const override { return std::nullopt; }
};

// The level-completed window and the rate-us windows of the shell, the claim window and the shop tutorials
// over a shop with gift-box items; the box provider listens for gifts.
class ClaimFlowFixture {
 public:
  ClaimFlowFixture() {
    // The component types are registered before a test opens any window, since the templates are
    // built from them.
    RegisterShopTemplateTypes(app.Components());
    RegisterShopGiftTemplateTypes(app.Components());
    RegisterRateUsTemplates(app.Components());
    RegisterTutorialTemplateTypes(app.Components());
    ShopTutorialsInstaller::RegisterTemplateTypes(app.Components());
    engine::DiContainer& c = app.Container();
    // Bound by instance, so the windows and the test's expectations work on the same objects.
    c.Bind<ILevelProvider>().FromInstance(levels);
    c.Bind<IRankSystem>().FromInstance(rank);
    c.Bind<StagedProgressSystems>().AsSingle();
    c.Bind<IStandardLevelReward>().FromInstance(std::make_shared<Game::testing::TestLevelReward>());
    c.Bind<Corvath::Wallet::IWallet>().FromInstance(
        std::static_pointer_cast<Corvath::Wallet::IWallet>(gifts.rig.wallet));
    c.Bind<Corvath::Currencies::MoneyFactory>().FromInstance(gifts.rig.money);
    app.Declare<Corvath::Wallet::UpdateCoins>();
    c.Bind<RankShieldVariants>().FromInstance(std::make_shared<RankShieldVariants>());
    c.Bind<MordaneConfigs>().FromInstance(configs);
    c.Bind<StagedProgressBarSettings>().FromInstance(std::make_shared<StagedProgressBarSettings>());
    c.Bind<Corvath::Ads::IAdvertiser>().FromInstance(
        std::static_pointer_cast<Corvath::Ads::IAdvertiser>(gifts.rig.advertiser));
    c.Bind<VelloricGames::PlatformSpecific::IReviewOpener>().FromInstance(
        std::static_pointer_cast<VelloricGames::PlatformSpecific::IReviewOpener>(reviews));
    c.Bind<IShop>().FromInstance(std::static_pointer_cast<IShop>(gifts.rig.shop));
    c.Bind<IItemPurchaseDataProvider>().FromInstance(
        std::static_pointer_cast<IItemPurchaseDataProvider>(gifts.rig.prices));
    c.Bind<ShopSaver>().FromInstance(gifts.saver);
    c.Bind<ShopConfigs>().FromInstance(gifts.configs);
    c.Bind<IShopBoxGiftProvider>().FromInstance(std::static_pointer_cast<IShopBoxGiftProvider>(gifts.box));
    // The shop's template, icon and cube settings come from the packaged resources, not from
    // values made up for the test.
    const engine::ResourceStore packaged(engine::ResourceStore::PackagedRoot());
    c.Bind<ShopTemplateSettings>().FromInstance(std::make_shared<ShopTemplateSettings>(
        packaged.LoadSettings<ShopTemplateSettings>("Settings/Shop/ShopTemplateSettings")));
    c.Bind<ShopIconSettings>().FromInstance(
        std::make_shared<ShopIconSettings>(packaged.LoadSettings<ShopIconSettings>("Settings/Shop/ShopIconSettings")));
    c.Bind<ShopSortCubesSettings>().FromInstance(std::make_shared<ShopSortCubesSettings>(
        packaged.LoadSettings<ShopSortCubesSettings>("Settings/Shop/ShopSortCubesSettings")));
    c.Bind<ItemPreviewFactory>().AsSingle();
    // Both savers get their initial state before the tracker below is built on them.
    skinSaver->PrepareInitial();
    rankSaver->PrepareInitial();
    c.Bind<BottleSkinGiftSaver>().FromInstance(skinSaver);
    // Built by hand with no mode level points and no challenges, which leaves the rank system, the
    // savers and the configuration as its inputs.
    c.Bind<BottleSkinGiftProgressTracker>().FromInstance(std::make_shared<BottleSkinGiftProgressTracker>(
        app.Container().Resolve<engine::SignalBus>(), rank, rankSaver, configs,
        std::vector<std::shared_ptr<IModeLevelPoints>>{}, std::make_shared<NoChallenges>(), gifts.rig.shop,
        skinSaver));
    {
      // The signals are declared before a window or command is created. The rate-us outcomes are
      // among them, because the held-command tests fire those by hand.
      app.Declare<Corvath::Ads::RewardedAdAvailabilityChanged>();
      app.Declare<ShopTutorial>();
      app.Declare<OpenShopWindow>();
      app.Declare<VelloricGames::PlatformSpecific::GameRated>();
      app.Declare<RateUsWindowOpened>();
      app.Declare<RateUsWindowClosed>();
      app.Declare<RateUsWindowHighRatingPressed>();
      app.Declare<RateUsWindowLowRatingPressed>();
      app.Declare<RateUsFeedbackCancelled>();
      app.Declare<RateUsThankYouEnded>();
      app.Declare<Flow::SwitchToMordane>();
      app.Declare<Flow::SwitchToSort>();
      app.Declare<Flow::SwitchToJigsawGallery>();
      app.Declare<Flow::SwitchToDailyChallenges>();
      app.Declare<SwitchingToHome>();
      app.Declare<LevelCompleting>();
    }
    // Fixed rank numbers make the gifted-skins count predictable: the last part of the tests saves
    // a progress of 250 and expects a count of 2.
    configs->RankSystemConfig.RankGoals.Entries = {{1, 100}};
    configs->RankSystemConfig.RankIncrementStep = 100;
  }

  // A gift box's cube skin, and its claim command run as the shop module runs it on the gift's signal.
  void GiftACube() {
    // The order matters: the claim makes the box provider open an item and remember it as the last
    // gift, and only then is the command started, whose window reads that gift.
    gifts.Claim(GiftType::SortCubeShopItem);
    auto command = app.Container().Instantiate<TryOpenClaimGiftedShopItemWindowCommand>();
    // The task is kept in the fixture so that CommandDone can ask for its state later; the frame
    // after it lets the engine take a step.
    commandRun_ = command->Execute();
    app.Engine().Frame();
  }
  // Advances the test engine's time, so delays are checked without waiting on a real clock.
  void Wait(double seconds) { app.Engine().Seconds(seconds); }
  // Null when no claim window is open, which the tests use as the sign that it has closed or has
  // not opened yet.
  ClaimGiftedShopItemWindow* Claim() { return app.Windows().FindWindow<ClaimGiftedShopItemWindow>(); }
  // Speaks of the command started by the latest GiftACube call.
  bool CommandDone() const { return commandRun_.IsDone(); }
  void Press(const Corvath::Ui::Window& window, const std::string& path) {
    // Nothing here is checked for null: the path must name an existing child of the window that
    // carries a button.
    window.GetTransform().Find(path)->GetGameObject().GetComponent<engine::Button>()->Press();
    app.Engine().Frame();
  }
  template <class T>
  bool IsOpen() {
    return app.Windows().FindWindow<T>() != nullptr;
  }

  // The templates a test can open. The members after this one depend on it: they are initialised
  // in declaration order, and the gifts fixture takes its signal bus from this app's container.
  Game::testing::WindowTestApp app{{"UI/LevelCompletedWindow", "UI/RouletteBarSegment", "UI/ClaimGiftedShopItemWindow",
                                    "UI/FirstShopMainTutorialWindow", "UI/SecondShopMainTutorialWindow",
                                    "UI/MordaneRateUsWindow", "UI/ThankYouWindow", "UI/ThankYouHeart",
                                    "UI/Shop/ShopItemPreview", "UI/Shop/SortCubesShopItemPreview",
                                    "UI/Shop/ShapesBlocksShopItemPreview"}};
  // Sharing the app's bus lets a gift claimed here and a purchase made in the window reach the
  // same listeners.
  testing::ShopGiftsFixture gifts{false, app.Container().Resolve<engine::SignalBus>()};
  std::shared_ptr<Game::testing::TestLevelProvider> levels = std::make_shared<Game::testing::TestLevelProvider>();
  std::shared_ptr<Game::testing::TestRankSystem> rank = std::make_shared<Game::testing::TestRankSystem>();
  std::shared_ptr<MordaneConfigs> configs = std::make_shared<MordaneConfigs>();
  // Declared before the two savers, whose initialisers use it; the rank saver also needs configs
  // to exist already.
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> saves =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  std::shared_ptr<BottleSkinGiftSaver> skinSaver =
      std::make_shared<BottleSkinGiftSaver>(Corvath::Saves::testing::DetachedServices(saves));
  std::shared_ptr<RankSaver> rankSaver =
      std::make_shared<RankSaver>(Corvath::Saves::testing::DetachedServices(saves), configs);

 private:
  // Accepts review requests and does nothing with them.
  class NoReviews final : public VelloricGames::PlatformSpecific::IReviewOpener {
   public:
    void RequestReview() override {}
    void PreloadReview() override {}
  };
  std::shared_ptr<NoReviews> reviews = std::make_shared<NoReviews>();
  engine::Task<void> commandRun_;
};

// Waiting a full second goes well past the half second in which the window opens in the next test,
// so its absence is not a matter of timing. The item is open because the box provider opens it
// when the gift is claimed, before any window is involved.
TEST(TryOpenClaimGiftedShopItemWindowCommandTest, WithoutALevelEndWindowNoClaimWindowOpensAndTheItemStaysOpen) {
  ClaimFlowFixture flow;
  flow.GiftACube();
  flow.Wait(1);
  EXPECT_EQ(flow.Claim(), nullptr);
  EXPECT_TRUE(flow.CommandDone());
  EXPECT_TRUE(flow.gifts.rig.shop->GetItem("cube_gift_a")->IsOpenedToBuy());
}

TEST(TryOpenClaimGiftedShopItemWindowCommandTest, OpensOverTheLevelEndWindowAMomentAfterTheGift) {
  ClaimFlowFixture flow;
  flow.app.Open<LevelCompletedWindow>();
  flow.GiftACube();
  // Brackets the delay: at 0.2 seconds the window must be absent, and at 0.2 + 0.3 = 0.5 seconds
  // it must be there. The other tests wait 0.5 seconds for the same reason.
  flow.Wait(0.2);
  EXPECT_EQ(flow.Claim(), nullptr);
  EXPECT_FALSE(flow.CommandDone());
  flow.Wait(0.3);
  ASSERT_NE(flow.Claim(), nullptr);
  EXPECT_EQ(flow.Claim()->ItemId(), "cube_gift_a");
  // The command ends once the window is open; it does not wait for the player's answer.
  EXPECT_TRUE(flow.CommandDone());
}

// One rate-us window standing in front of the claim window, with the outcome signals that must
// leave the command waiting and the one that must let it go on.
struct HeldCase {
  const char* name;
  bool thankYou;  // else the rating window
  std::vector<const char*> ignored;
  const char* releasing;
};

class ClaimCommandHeldTest : public ::testing::TestWithParam<HeldCase> {};

// Behind a rate-us window the command holds its sequence until that window's outcome arrives.
TEST_P(ClaimCommandHeldTest, WaitsBehindTheRateUsWindowForItsOutcome) {
  const HeldCase& c = GetParam();
  ClaimFlowFixture flow;
  flow.app.Open<LevelCompletedWindow>();
  if (c.thankYou) {
    flow.app.Open<ThankYouWindow>();
  } else {
    flow.app.Open<MordaneRateUsWindow>();
  }
  flow.GiftACube();
  // Longer than the usual opening delay, so time alone is shown not to release the command.
  flow.Wait(1);
  // Turns a signal's name from the case table into the typed signal. A name that matches none
  // fires nothing and only runs a frame, so a new outcome in the table needs its own line here.
  const auto fire = [&flow](std::string_view name) {
    engine::SignalBus& bus = flow.app.Signals();
    if (name == "RateUsThankYouEnded") bus.Fire<RateUsThankYouEnded>();
    if (name == "RateUsWindowClosed") bus.Fire<RateUsWindowClosed>();
    if (name == "RateUsFeedbackCancelled") bus.Fire<RateUsFeedbackCancelled>();
    flow.app.Engine().Frame();
  };
  for (const char* ignored : c.ignored) fire(ignored);
  // Checked after the ignored signals, so a command that reacts to the wrong outcome fails here
  // and not at the release.
  EXPECT_EQ(flow.Claim(), nullptr);
  EXPECT_FALSE(flow.CommandDone());
  fire(c.releasing);
  EXPECT_NE(flow.Claim(), nullptr);
  EXPECT_TRUE(flow.CommandDone());
}

// The thank-you window is released only by its own end, and the closing or cancelling of a rating
// must pass it by. The rating window can end in three ways, and each of them releases the command.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClaimCommandHeldTest,
    ::testing::Values(HeldCase{"ThankYouEnded", true, {"RateUsWindowClosed", "RateUsFeedbackCancelled"}, "RateUsThankYouEnded"},
                      HeldCase{"RatingClosed", false, {}, "RateUsWindowClosed"},
                      HeldCase{"RatingThanked", false, {}, "RateUsThankYouEnded"},
                      HeldCase{"RatingFeedbackCancelled", false, {}, "RateUsFeedbackCancelled"}),
    [](const auto& info) { return info.param.name; });

// One first answer and what it must lead to. The ad result matters only when claim is true, since
// a decline shows no ad.
struct AnswerCase {
  const char* name;
  bool claim;  // else decline
  bool adWatched;
  const char* tutorial;  // the main tutorial the first answer opens
  // Expected for both the bought and the applied state, because a successful claim applies the
  // item too.
  bool bought;
};

class ClaimWindowAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

// Plays two gifts in a row in one fixture: the first answer has to open a tutorial, the second
// must not.
TEST_P(ClaimWindowAnswerTest, TheFirstAnswerOpensItsMainTutorialOnceAndSavesItPassedAtStart) {
  const AnswerCase& c = GetParam();
  ClaimFlowFixture flow;
  flow.app.Open<LevelCompletedWindow>();
  // Set before the button is pressed, as the press is what asks for the ad.
  flow.gifts.rig.advertiser->rewardedResult =
      c.adWatched ? Corvath::Ads::AdResult::Watched : Corvath::Ads::AdResult::NotAvailable;
  flow.GiftACube();
  flow.Wait(0.5);
  ClaimGiftedShopItemWindow* claim = flow.Claim();
  ASSERT_NE(claim, nullptr);
  flow.Press(*claim, c.claim ? "Panel/ClaimButton" : "Panel/DeclineButton");
  flow.Wait(0.5);
  EXPECT_EQ(flow.Claim(), nullptr);
  // Both windows are checked in each case, so opening the wrong tutorial fails as well as opening
  // none. The std::string makes this a comparison of text; two char pointers would be compared by
  // address.
  EXPECT_EQ(flow.IsOpen<FirstShopMainTutorialWindow>(), std::string(c.tutorial) == "First");
  EXPECT_EQ(flow.IsOpen<SecondShopMainTutorialWindow>(), std::string(c.tutorial) == "Second");
  // The claim window only reads this flag, so its being set shows that the tutorial it opened
  // saved it.
  EXPECT_TRUE(flow.gifts.saver->IsMainTutorialPassed());
  const auto item = flow.gifts.rig.shop->GetItem("cube_gift_a");
  EXPECT_EQ(item->IsBought(), c.bought);
  EXPECT_EQ(item->IsApplied(), c.bought);
  // True for a decline and an unwatched ad as well: the gift opened the item before the window
  // appeared.
  EXPECT_TRUE(item->IsOpenedToBuy());

  // A later gift: no tutorial, and a decline leaves the item open for purchase.
  flow.gifts.saver->SetMainTutorialPassed();
  flow.GiftACube();
  flow.Wait(0.5);
  ASSERT_NE(flow.Claim(), nullptr);
  // The first item is already open for purchase, whatever the first answer was, so the provider's
  // filter drops it and the next closed gift-box cube is chosen.
  EXPECT_EQ(flow.Claim()->ItemId(), "cube_gift_b");
  flow.Press(*flow.Claim(), "Panel/DeclineButton");
  flow.Wait(0.5);
  EXPECT_EQ(flow.Claim(), nullptr);
  EXPECT_TRUE(flow.gifts.rig.shop->GetItem("cube_gift_b")->IsOpenedToBuy());
  EXPECT_FALSE(flow.gifts.rig.shop->GetItem("cube_gift_b")->IsBought());
}

// A watched ad buys the item and leads to the first tutorial. An ad that is not available and a
// decline both arrive as a failed purchase, so they share the second tutorial and leave the item
// unbought.
INSTANTIATE_TEST_SUITE_P(Cases, ClaimWindowAnswerTest,
                         ::testing::Values(AnswerCase{"Claimed", true, true, "First", true},
                                           AnswerCase{"AdNotWatched", true, false, "Second", false},
                                           AnswerCase{"Declined", false, true, "Second", false}),
                         [](const auto& info) { return info.param.name; });

// Another item's purchase or failure while the window is open is neither a claim nor a decline.
TEST(ClaimWindowTest, AnswersOnlyItsOwnItem) {
  ClaimFlowFixture flow;
  flow.app.Open<LevelCompletedWindow>();
  flow.GiftACube();
  flow.Wait(0.5);
  ASSERT_NE(flow.Claim(), nullptr);
  engine::SignalBus& bus = flow.app.Signals();
  // The failure and the purchase both name an item other than the gift, so IsOwnItem turns them
  // away and the window keeps its subscriptions.
  bus.Fire(ShopItemFailedToBuy{"cube_coins", BuyingSource::Shop, PurchaseType::Coins});
  bus.Fire(ShopItemBought{"cube_coins", ShopGroup::SortCubes, BuyingSource::Shop});
  flow.Wait(0.5);
  EXPECT_NE(flow.Claim(), nullptr);
  EXPECT_FALSE(flow.IsOpen<FirstShopMainTutorialWindow>());
  EXPECT_FALSE(flow.IsOpen<SecondShopMainTutorialWindow>());
  EXPECT_FALSE(flow.gifts.saver->IsMainTutorialPassed());
  // The window applies only its own item, so the default cube skin stays applied after the other
  // item's bought signal.
  EXPECT_EQ(flow.gifts.rig.shop->GetAppliedItem(ShopGroup::SortCubes)->Id(), "cube_default");
}

TEST(ClaimWindowTest, AWindowWithoutAGiftClosesAtOnceAndOneStartingCountsTheGiftedSkins) {
  ClaimFlowFixture flow;
  // No gift has been claimed yet, so Start finds no last gift and closes before it touches the
  // gifted-skins counter.
  flow.app.Open<ClaimGiftedShopItemWindow>();
  flow.Wait(0.5);
  EXPECT_EQ(flow.Claim(), nullptr);
  // Saved before the second window starts, because Start takes the current rank from the tracker
  // and stores it as the counter.
  flow.skinSaver->SaveProgress(250);
  flow.app.Open<LevelCompletedWindow>();
  flow.GiftACube();
  flow.Wait(0.5);
  ASSERT_NE(flow.Claim(), nullptr);
  EXPECT_EQ(flow.skinSaver->GiftedSkinsCounter(), 2);
}

// The rate-us window waits while a claim window is open, as it does for a tutorial.
TEST(ClaimWindowTest, HoldsBackTheRateUsWindow) {
  ClaimFlowFixture flow;
  flow.app.Open<LevelCompletedWindow>();
  flow.GiftACube();
  flow.Wait(0.5);
  ASSERT_NE(flow.Claim(), nullptr);
  // The pointer is first reduced to the plain window base and then cast across to the blocking
  // interface, so the check succeeds only if the object itself carries that interface at run time.
  EXPECT_NE(dynamic_cast<RateUsBlockingWindow*>(static_cast<Corvath::Ui::Window*>(flow.Claim())), nullptr);
}

TEST(ShopGiftTemplatesTest, LayOutCleanlyOnEveryStandardScreen) {
  engine::ComponentRegistry registry;
  Game::testing::RegisterShellLayoutTypes(registry);
  Game::testing::RegisterWindowStandIns(
      registry, {"ClaimGiftedShopItemWindow", "FirstShopMainTutorialWindow", "SecondShopMainTutorialWindow"});
  Game::testing::RegisterPartStandIns(registry, {"ClaimWindowAdBuyButton", "CurrencyIndicator", "OpenShopButton",
                                                 "InvertedUiMask", "ClickingHandAnimation", "SafeAreaScaler"});
  Game::testing::ExpectCleanLayouts(
      registry, {"UI/ClaimGiftedShopItemWindow", "UI/FirstShopMainTutorialWindow", "UI/SecondShopMainTutorialWindow"});
}

}  // namespace
}  // namespace Game::Shop
