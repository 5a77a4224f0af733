/*
 * Runs the remove-ads offer through the real command, window and templates, with doubles for the
 * store, the ads and the offer rule. The fixture declares the signals, binds the doubles and logs
 * the fired signals by name in app.trace, so a test can check their order as well as their
 * presence. One test follows an offer the panel refuses, another a discounted offer from opening
 * to closing. The last test checks only the window's layout and needs no fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/Advertiser/AdSignals.h"
#include "ads/testing/TestAdDoubles.h"
#include "engine/ui/UiTemplateTypes.h"
#include "framework/Game/Flow/StartupSignals.h"
#include "framework/Shared/Ui/Components/UiComponents.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/testing/LayoutCheck.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Ads/AdsBackground.h"
#include "game/InAppPurchases/Stores/testing/PricedStore.h"
#include "game/InAppPurchases/Views/NoAdsTemplateTypes.h"
#include "game/InAppPurchases/Views/NoAdsViews.h"
#include "game/InAppPurchases/Views/TryShowNoAdsOfferWindowCommand.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/ShellViewTypes.h"
#include "game/Shared/Views/Windows/ShellWindows.h"
#include "game/Shared/Views/testing/LayoutTypes.h"
#include "game/Shared/Views/testing/WindowTestApp.h"

namespace Game::InAppPurchases {
namespace {

using ::testing::ElementsAre;

// Builds real products over the fixture's own configs and save, so the discount follows the show
// count a test writes there. Each call makes a new product, but they all share the same state.
class RemoveAdsFactory final : public IIapItemsFactory {
 public:
  RemoveAdsFactory(std::shared_ptr<MordaneConfigs> configs, std::shared_ptr<GameParametersSaver> parameters,
                   std::shared_ptr<Corvath::Ads::IAdDisabler> adDisabler)
      : configs_(std::move(configs)), parameters_(std::move(parameters)), adDisabler_(std::move(adDisabler)) {
    ads_->General.NoAdsIapProductId = "remove_ads";
    // The id must equal ActiveNoAdsDiscountId in the fixture's configs, which is how the discount
    // refers to its bundle.
    iap_->IapBundlesOffersConfig.BundleOfferConfigs.push_back(
        {.BundleId = "remove_ads_discount", .BundleOfferShowCountDuration = 2});
  }
  std::shared_ptr<NoAdsInAppProduct> CreateNoAdsProduct() override {
    return std::make_shared<NoAdsInAppProduct>(ads_, configs_, iap_, parameters_, adDisabler_);
  }
  // The offer window sells no bundle.
  std::shared_ptr<IapBundleProduct> CreateBundleProduct() override { return nullptr; }

 private:
  std::shared_ptr<Corvath::Ads::AdsConfigs> ads_ = std::make_shared<Corvath::Ads::AdsConfigs>();
  std::shared_ptr<IapConfigs> iap_ = std::make_shared<IapConfigs>();
  std::shared_ptr<MordaneConfigs> configs_;
  std::shared_ptr<GameParametersSaver> parameters_;
  std::shared_ptr<Corvath::Ads::IAdDisabler> adDisabler_;
};

// The remove-ads product and its discounted form, at their local prices.
std::shared_ptr<testing::PricedStore> PricedRemoveAds() {
  auto store = std::make_shared<testing::PricedStore>();
  // The views show the price text as it stands, comma and euro sign included; the decimal beside
  // it serves the percentage.
  store->prices["remove_ads"] = platform::store::ProductMetadata{"Remove ads", "", "4,99 €", 4.99, "EUR"};
  store->prices["remove_ads_discount"] = platform::store::ProductMetadata{"Remove ads", "", "2,99 €", 2.99, "EUR"};
  return store;
}

// Leaves the panel's flag as the only gate a test has to set, because the store double is always
// initialised. The counter shows whether the command got past its skip checks, as it saves the
// level only after opening the window.
class AlwaysOffered final : public INoAdsOfferProvider {
 public:
  bool CanBeShown() override { return true; }
  void SaveLastOfferLevel() override { ++saved; }
  int saved = 0;
};

class NoAdsOfferWindowTest : public ::testing::Test {
 protected:
  NoAdsOfferWindowTest() {
    // The window is built from a template, so its component types must be registered before a test
    // opens it.
    RegisterNoAdsTemplates(app.Components());
    // Every entry is the same member template for another signal, so they share one pointer type
    // and one loop can run them.
    for (auto declare :
         {&NoAdsOfferWindowTest::Traced<BlockInput>, &NoAdsOfferWindowTest::Traced<ResumeInput>,
          &NoAdsOfferWindowTest::Traced<NoAdsOfferOpened>, &NoAdsOfferWindowTest::Traced<ShowChallengeUnlockedWindow>,
          &NoAdsOfferWindowTest::Traced<RemoveAdsButtonPressed>,
          &NoAdsOfferWindowTest::Traced<TryOpenLevelStartEventWindow>}) {
      (this->*declare)();
    }
    // Declared without Traced, because its own listener below logs whether the offer was used
    // instead of the bare name.
    app.Declare<NoAdsOfferClosed>();
    // What the ad panel follows.
    app.Declare<Flow::InitializeHome>();
    app.Declare<Corvath::Ads::MrecStarted>();
    app.Declare<Corvath::Ads::MrecEnded>();
    app.Declare<Corvath::Ads::BannerStarted>();
    app.Declare<Corvath::Ads::BannerEnded>();
    app.Declare<GiftBoxWindowOpening>();
    app.Declare<LevelCompleting>();
    app.Declare<LevelStarted>();
    app.Subscribe<NoAdsOfferClosed>([this](const NoAdsOfferClosed& closed) {
      app.trace.push_back(closed.IsOfferUsed ? "closed used" : "closed unused");
    });
    configs->NoAdsOfferConfigs = {
        .IsOfferEnabled = true, .NoAdsShowCountBeforeDiscount = 3, .ActiveNoAdsDiscountId = "remove_ads_discount"};
    parameters->PrepareInitial();
    engine::DiContainer& c = app.Container();
    c.Bind<MordaneConfigs>().FromInstance(configs);
    c.Bind<Corvath::Ads::IAdvertiser>().FromInstance(advertiser);
    c.Bind<Corvath::Ads::IAdDisabler>().FromInstance(adDisabler);
    c.Bind<Ads::AdsCustomVisualSettings>().FromInstance(std::make_shared<Ads::AdsCustomVisualSettings>());
    c.Bind<Ads::AdsBackgroundAdjuster>().AsSingle();
    c.Bind<IIapStore>().FromInstance(store);
    c.Bind<IIapItemsFactory>().FromInstance(std::make_shared<RemoveAdsFactory>(configs, parameters, adDisabler));
    c.Bind<GameParametersSaver>().FromInstance(parameters);
    c.Bind<INoAdsOfferProvider>().FromInstance(offer);
    // Resolved after the bindings above are in place. The panel is bound as a single instance, so
    // a flag set through this pointer is the one the window reads too.
    panel = c.Resolve<Ads::AdsBackgroundAdjuster>();
  }
  template <class T>
  void Traced() {
    // The trace name is what follows the last colon: a type printed as Game::BlockInput is logged
    // as "BlockInput". A name without a colon is kept whole, since npos + 1 wraps to 0.
    app.Declare<T>();
    app.Trace<T>(std::string(engine::DemangledName(typeid(T)))
                     .substr(std::string(engine::DemangledName(typeid(T))).rfind(':') + 1));
  }
  // The level-start rule's command, run to the point where it holds its sequence.
  void TryShowAtLevelStart() {
    command = std::make_shared<TryShowNoAdsOfferWindowCommand>();
    // Injected by hand with the same offer, store, save and panel the container gives the window,
    // so both sides see one state.
    command->Inject(app.Container().Resolve<engine::SignalBus>(), offer, store, parameters,
                    app.Container().Resolve<Corvath::Ui::UiBuilder>(), panel);
    // Kept in a member so that a test can ask later whether the command has let the level start go
    // on.
    task = command->Execute();
    // A few frames let a newly created window run its Start, which fires the opening signals and
    // fills the prices.
    app.Engine().Frames(3);
  }
  // Checks nothing on the way: the window must be open and the path must lead to an object with a
  // Text.
  engine::Text& TextAt(const std::string& path) {
    auto* window = app.Windows().FindWindow<NoAdsOfferWindow>();
    return *window->GetTransform().Find(path)->GetGameObject().GetComponent<engine::Text>();
  }

  // Declared first and so destroyed last, after the members below have released their pointers.
  Game::testing::WindowTestApp app{"UI/NoAdsOfferWindow", "UI/Effects/NoAdsConfettiPiece"};
  std::shared_ptr<MordaneConfigs> configs = std::make_shared<MordaneConfigs>();
  // Must stand before parameters, whose initialiser uses it, because members are built in order of
  // declaration.
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> saves =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  std::shared_ptr<GameParametersSaver> parameters =
      std::make_shared<GameParametersSaver>(Corvath::Saves::testing::DetachedServices(saves));
  std::shared_ptr<Corvath::Ads::testing::TestAdvertiser> advertiser =
      std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
  std::shared_ptr<Corvath::Ads::testing::TestAdDisabler> adDisabler =
      std::make_shared<Corvath::Ads::testing::TestAdDisabler>();
  std::shared_ptr<testing::PricedStore> store = PricedRemoveAds();
  std::shared_ptr<AlwaysOffered> offer = std::make_shared<AlwaysOffered>();
  std::shared_ptr<Ads::AdsBackgroundAdjuster> panel;
  std::shared_ptr<TryShowNoAdsOfferWindowCommand> command;
  engine::Task<void> task;
};

// An offer the ad panel does not allow now counts no show and opens nothing over the starting level (the level
// start goes on to the championship's step), and its window, opened by the panel's button, closes at once
// giving back neither input nor the challenge clock.
TEST_F(NoAdsOfferWindowTest, AnOfferThePanelDoesNotAllowCountsNoShowAndResumesNothing) {
  panel->SetAllowNoAdsOfferToBeShown(false);
  TryShowAtLevelStart();
  // The command checks the panel before it raises the count or saves the level, so a refused offer
  // leaves both at 0.
  EXPECT_EQ(parameters->Save().NoAdsOfferCount, 0);
  EXPECT_EQ(offer->saved, 0);
  EXPECT_EQ(app.Windows().FindWindow<NoAdsOfferWindow>(), nullptr);
  EXPECT_THAT(app.trace, ElementsAre("TryOpenLevelStartEventWindow"));
  // Cleared so that the second half sees only what the window itself fires.
  app.trace.clear();
  EXPECT_TRUE(task.IsDone());  // the level-start sequence goes on

  // Goes round the command, so the refusal now has to come from the window's own Start.
  app.Windows().CreateWindow<NoAdsOfferWindow>(Corvath::Ui::UiRootType::Global);
  app.Engine().Frames(20);
  EXPECT_EQ(app.Windows().FindWindow<NoAdsOfferWindow>(), nullptr);
  // BeforeClosing fires this signal whether or not the offer was shown, while OnDestroy stops
  // early for a refused window and sends neither ResumeInput nor NoAdsOfferClosed.
  EXPECT_THAT(app.trace, ElementsAre("ShowChallengeUnlockedWindow"));
}

// The fourth opening with b 3 and d 2 is discounted: both local prices, the percentage, and the discount
// id bought; the window gives input back and reports the offer used when it goes.
TEST_F(NoAdsOfferWindowTest, ADiscountedOpeningShowsBothPricesAndBuysTheDiscountId) {
  // The command raises this to 4 before it creates the window, so the prices are worked out with a
  // count beyond the configured 3.
  parameters->Save().NoAdsOfferCount = 3;
  // Makes the window find a visible rectangle, which it must hide while open and bring back at its
  // end.
  advertiser->mrecVisible = true;
  TryShowAtLevelStart();
  EXPECT_EQ(parameters->Save().NoAdsOfferCount, 4);
  // An assertion that ends the test, because TextAt and the presses below dereference the window.
  ASSERT_NE(app.Windows().FindWindow<NoAdsOfferWindow>(), nullptr);
  EXPECT_FALSE(advertiser->mrecVisible);
  EXPECT_EQ(TextAt("Panel/Prices/Price").GetText(), "2,99 €");
  EXPECT_EQ(TextAt("Panel/Prices/OldPrice").GetText(), "4,99 €");
  // NoAdsOfferWindow writes no percentage itself; the formula in NoAdsBanner gives about 40.08 for
  // 4.99 and 2.99, rounded to 40.
  EXPECT_EQ(TextAt("Panel/DiscountBadge/Text").GetText(), "-40%");
  auto* window = app.Windows().FindWindow<NoAdsOfferWindow>();
  app.Press(*window, "Panel/BuyButton");
  // The double only notes the request and disables no ads, so the window stays open until its
  // close button is pressed.
  EXPECT_THAT(store->asked, ElementsAre("remove_ads_discount"));
  app.Press(*window, "Panel/CloseButton");
  app.Engine().Frames(20);
  EXPECT_TRUE(advertiser->mrecVisible);
  // The first two come from Start, the third from the buy button, the fourth from BeforeClosing
  // and the last two from OnDestroy. "closed used" shows that the same press also marked the offer
  // as used.
  EXPECT_THAT(app.trace, ElementsAre("BlockInput", "NoAdsOfferOpened", "RemoveAdsButtonPressed",
                                     "ShowChallengeUnlockedWindow", "ResumeInput", "closed used"));
  EXPECT_TRUE(task.IsDone());  // the level-start sequence goes on
}

TEST(NoAdsTemplatesTest, TheOfferWindowLaysOutCleanlyOnEveryStandardScreen) {
  engine::ComponentRegistry registry;
  Game::testing::RegisterShellLayoutTypes(registry);
  Game::testing::RegisterWindowStandIns(registry, {"NoAdsOfferWindow"});
  Game::testing::RegisterPartStandIns(registry, {"NoAdsBanner", "RemoveAdsButton"});
  // The pause window with its banner is checked with the shell's windows.
  Game::testing::ExpectCleanLayouts(registry, {"UI/NoAdsOfferWindow"});
}

}  // namespace
}  // namespace Game::InAppPurchases
