// The panels under the banner and the medium rectangle.
#include "game/Ads/AdsBackground.h"

#include <gtest/gtest.h>

#include "ads/Advertiser/AdSignals.h"
#include "ads/testing/TestAdDoubles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/Game/Flow/StartupSignals.h"
#include "framework/Scripts/Context/LoadedScenes.h"
#include "framework/Shared/Ui/UiRoot.h"
#include "game/Ads/AdBreakWindow.h"
#include "game/Ads/testing/AdBreakDoubles.h"
#include "game/Shared/Views/testing/WindowTestApp.h"
#include "game/SortGame/SortSignals.h"

namespace Game::Ads {
namespace {

// Checks the placement arithmetic against a table, then the adjuster inside a test app whose time
// is stepped by hand. The fixture resolves the adjuster with doubles for the advertiser and the
// disabler and fires InitializeHome, so its ad subscriptions exist before a test begins. A test
// then changes a double, fires signals, steps time around the show delay and looks at the live
// panel or at the traced offer signal.
TEST(PlaceAdPanelTest, ThePanelIsCentredOnTheAdAndGrowsByTheOffsetsInCanvasUnits) {
  struct Case {
    const char* name;
    Corvath::Ads::AdRect rect;
    float density;
    float scale;
    engine::Vector2 offset;
    engine::Vector2 position;
    engine::Vector2 size;
  };
  // In the third case 300 x 250 dp at density 2.5 is 750 x 625 units, so the centre is 100 + 375 =
  // 475 across and 250 + 312.5 = 562.5 down. The offsets add 50 and 150, which gives 800 x 775.
  const Case cases[] = {
      {"one pixel a dp, canvas 1:1", {10, 20, 300, 250}, 1, 1, {0, 0}, {160, -145}, {300, 250}},
      {"density 2 on a canvas scaled by 2", {0, 0, 320, 50}, 2, 2, {10, 4}, {160, -25}, {330, 54}},
      {"density 2.5, canvas 1:1, offsets", {40, 100, 300, 250}, 2.5f, 1, {20, 60}, {475, -562.5f}, {800, 775}},
      {"a smaller canvas (scale 0.5)", {0, 700, 320, 50}, 1, 0.5f, {100, 0}, {320, -1450}, {840, 100}},
      // The banner on a 720 x 1280 phone (canvas scale 2/3) with the packaged +100/+12 dp: at the phone's
      // 1.75 the panel is as tall as at 2.625 on 1080 x 1920; a 1080-pixel density there makes it 244 units.
      {"banner, density 1.75, canvas 2/3", {0, 0, 320, 50}, 1.75f, 2.0f / 3, {100, 12}, {420, -65.625f}, {1102.5f, 162.75f}},
      {"banner, density 2.625, canvas 1", {0, 0, 320, 50}, 2.625f, 1, {100, 12}, {420, -65.625f}, {1102.5f, 162.75f}},
      {"banner, density 2.625, canvas 2/3", {0, 0, 320, 50}, 2.625f, 2.0f / 3, {100, 12}, {630, -98.4375f},
       {1653.75f, 244.125f}},
  };
  for (const Case& c : cases) {
    const AdPanelPlacement placed = PlaceAdPanel(c.rect, c.density, {c.scale, c.scale}, c.offset);
    // All rows run in one test, so the name tells which of them failed.
    EXPECT_FLOAT_EQ(placed.anchoredPosition.x, c.position.x) << c.name;
    EXPECT_FLOAT_EQ(placed.anchoredPosition.y, c.position.y) << c.name;
    EXPECT_FLOAT_EQ(placed.size.x, c.size.x) << c.name;
    EXPECT_FLOAT_EQ(placed.size.y, c.size.y) << c.name;
  }
}

// The adjuster shares configs_, advertiser_ and disabler_ with the fixture, so a test steers it by
// changing them in place.
class AdsBackgroundAdjusterTest : public ::testing::Test {
 protected:
  AdsBackgroundAdjusterTest() {
    RegisterAdTemplates(app_.Components());
    // Declared ahead of the adjuster, which subscribes to these signals or fires them.
    app_.Declare<Flow::InitializeHome>();
    app_.Declare<Corvath::Ads::MrecStarted>();
    app_.Declare<Corvath::Ads::MrecEnded>();
    app_.Declare<Corvath::Ads::BannerStarted>();
    app_.Declare<Corvath::Ads::BannerEnded>();
    app_.Declare<GiftBoxWindowOpening>();
    app_.Declare<LevelCompleting>();
    app_.Declare<LevelStarted>();
    app_.Declare<RightBottleSelected>();
    app_.Declare<ShowNoAdsOffer>();
    // The offer's signal leaves this text in app_.trace, which is how a test sees that a press had
    // an effect.
    app_.Trace<ShowNoAdsOffer>("ShowNoAdsOffer");
    // Set before InitializeHome, which reads the Use flags: the medium rectangle gets a panel, the
    // banner none. The offsets 20 and 60 return in the expected placement of the first panel test.
    configs_->AdsCustomVisualConfig = {.UseBannerBackground = false,
                                       .EnableNoAdsButtonBannerBg = false,
                                       .HorizontalBackOffsetBannerDp = 0,
                                       .VerticalBackOffsetBannerDp = 0,
                                       .UseMrecBackground = true,
                                       .EnableNoAdsButtonMrecBg = true,
                                       .HorizontalBackOffsetMrecDp = 20,
                                       .VerticalBackOffsetMrecDp = 60};
    advertiser_->mrecRect = {390, 1200, 300, 250};
    advertiser_->bannerRect = {380, 1870, 320, 50};
    engine::DiContainer& c = app_.Container();
    c.Bind<MordaneConfigs>().FromInstance(configs_);
    c.Bind<Corvath::Ads::IAdvertiser>().FromInstance(advertiser_);
    c.Bind<Corvath::Ads::IAdDisabler>().FromInstance(disabler_);
    c.Bind<AdsCustomVisualSettings>().FromInstance(std::make_shared<AdsCustomVisualSettings>());
    // Makes RightBottleSelected count as a move, which closes the offer's moment.
    c.Bind<IModeMoves>().To<ModeMoves<RightBottleSelected>>().AsSingle();
    // No ad network is bound here, so the density stays 1, the value the first panel test passes
    // to PlaceAdPanel.
    c.Bind<AdsBackgroundAdjuster>().AsSingle();
    adjuster_ = c.Resolve<AdsBackgroundAdjuster>();  // initialised as it is made
    // Without this signal the adjuster would not hear MrecStarted at all.
    app_.Signals().Fire<Flow::InitializeHome>();
  }

  void ShowMrec() {
    app_.Signals().Fire<Corvath::Ads::MrecStarted>();
    // Longer than the 0.3 s delay, so Adjust has had its turn when this returns, whether or not it
    // made a panel.
    app_.Engine().Seconds(0.35);
  }
  // Throws instead of returning null, since callers take a reference.
  static engine::GameObject& LocalRoot() {
    for (auto* root : Corvath::Core::LoadedScenes::FindAll<Corvath::Ui::UiRoot>()) {
      if (root->Type() == Corvath::Ui::UiRootType::Local) return root->GetGameObject();
    }
    throw std::logic_error("no Local root");
  }
  // Needs a live panel, so ShowMrec comes first. The press goes through the button's click
  // listener, which tests the wiring made in Awake as well.
  void PressNoAds() {
    auto* button = adjuster_->MrecPanel()->GetTransform().Find("NoAdsButton");
    button->GetGameObject().GetComponent<engine::Button>()->Press();
  }

  // These are the default paths of AdsCustomVisualSettings, which is bound unchanged.
  Game::testing::WindowTestApp app_{{"UI/MrecBackground", "UI/BannerBackground"}};
  std::shared_ptr<MordaneConfigs> configs_ = std::make_shared<MordaneConfigs>();
  std::shared_ptr<Ads::testing::RecordingAdvertiser> advertiser_ = std::make_shared<Ads::testing::RecordingAdvertiser>();
  std::shared_ptr<Corvath::Ads::testing::TestAdDisabler> disabler_ =
      std::make_shared<Corvath::Ads::testing::TestAdDisabler>();
  std::shared_ptr<AdsBackgroundAdjuster> adjuster_;
};

TEST_F(AdsBackgroundAdjusterTest, ThePanelComesAfterItsDelayAtTheAdsRectangleAndGoesWithTheAd) {
  app_.Signals().Fire<Corvath::Ads::MrecStarted>();
  // 0.2 s is short of the 0.3 s delay; the 0.15 s added below make 0.35 s and pass it.
  app_.Engine().Seconds(0.2);
  EXPECT_EQ(adjuster_->MrecPanel(), nullptr);
  app_.Engine().Seconds(0.15);
  ASSERT_NE(adjuster_->MrecPanel(), nullptr);
  engine::GameObject& panel = adjuster_->MrecPanel()->GetGameObject();
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_EQ(panel.GetTransform().Parent(), &LocalRoot().GetTransform());
  const float scale = LocalRoot().GetComponent<engine::Canvas>()->ScaleFactor();
  // PlaceAdPanel has its own test, so this one shows that the adjuster hands it the right
  // rectangle, scale and offsets.
  const AdPanelPlacement expected = PlaceAdPanel(advertiser_->mrecRect, 1, {scale, scale}, {20, 60});
  const auto* rect = engine::RectTransform::Of(panel);
  EXPECT_FLOAT_EQ(rect->SizeDelta().x, expected.size.x);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, expected.anchoredPosition.y);
  app_.Signals().Fire<Corvath::Ads::MrecEnded>();
  // The reference taken above is still good because the end switches the panel off without
  // destroying it.
  EXPECT_FALSE(panel.ActiveSelf());
}

// The cases share one adjuster and their order matters: a panel made by one would stay non-null,
// even hidden, and fail those after it.
TEST_F(AdsBackgroundAdjusterTest, NoPanelForAShortAdAZeroRectangleRemovedAdsOrAnUnwantedBanner) {
  app_.Signals().Fire<Corvath::Ads::MrecStarted>();
  app_.Engine().Seconds(0.1);
  // Ends the ad at 0.1 s, which kills the pending call; the 0.5 s that follow would have let it
  // run.
  app_.Signals().Fire<Corvath::Ads::MrecEnded>();
  app_.Engine().Seconds(0.5);
  EXPECT_EQ(adjuster_->MrecPanel(), nullptr) << "ended within its delay";

  advertiser_->mrecRect = {};
  ShowMrec();
  EXPECT_EQ(adjuster_->MrecPanel(), nullptr) << "zero rectangle";

  // The banner's Use flag was false at InitializeHome, so nothing in the adjuster listens to this.
  app_.Signals().Fire(Corvath::Ads::BannerStarted{"Home"});
  app_.Engine().Seconds(0.5);
  EXPECT_EQ(adjuster_->BannerPanel(), nullptr) << "banner background off";

  // The rectangle has a size again, so the disabler alone can be what keeps the panel away.
  advertiser_->mrecRect = {390, 1200, 300, 250};
  disabler_->removed = true;
  ShowMrec();
  EXPECT_EQ(adjuster_->MrecPanel(), nullptr) << "ads removed";
}

TEST_F(AdsBackgroundAdjusterTest, AVisiblePanelIsHiddenByTheEndThatRemovingAdsBrings) {
  ShowMrec();
  // Hides nothing by itself, as the adjuster asks the disabler only at a start; the end signal
  // does the hiding.
  disabler_->removed = true;
  app_.Signals().Fire<Corvath::Ads::MrecEnded>();
  EXPECT_FALSE(adjuster_->MrecPanel()->GetGameObject().ActiveSelf());
}

TEST_F(AdsBackgroundAdjusterTest, TheNoAdsButtonOpensTheOfferOnlyFromTheLevelEndWindows) {
  ShowMrec();
  // The flag starts as true, so it has to be closed before the first press can be expected to do
  // nothing.
  app_.Signals().Fire<LevelCompleting>();
  PressNoAds();
  EXPECT_TRUE(app_.trace.empty()) << "during play";
  app_.Signals().Fire<LevelCompletedWindowOpened>();
  PressNoAds();
  EXPECT_EQ(app_.trace, std::vector<std::string>{"ShowNoAdsOffer"});
  // The trace is not cleared, so a size that stays 1 after the press shows that no second offer
  // was fired.
  app_.Signals().Fire(RightBottleSelected{true});
  PressNoAds();
  EXPECT_EQ(app_.trace.size(), 1u) << "play went on";

  // The next level, before its first move, is play too.
  app_.Signals().Fire<GiftBoxWindowOpening>();
  // The gift box window has just allowed the offer again, so this signal alone must close it.
  app_.Signals().Fire<LevelStarted>();
  PressNoAds();
  EXPECT_EQ(app_.trace.size(), 1u) << "a new level";
}

TEST_F(AdsBackgroundAdjusterTest, APanelGoneWithItsCanvasIsMadeAgainUnderTheCurrentOne) {
  ShowMrec();
  app_.Signals().Fire<Corvath::Ads::MrecEnded>();
  engine::Destroy(LocalRoot());
  // After this frame the panel has gone with its root, and the weak reference reads null.
  app_.Engine().Frame();
  EXPECT_EQ(adjuster_->MrecPanel(), nullptr);
  // The next show needs a Local root with a canvas; without one Adjust would return and make
  // nothing.
  engine::GameObject& next = app_.Container().Resolve<engine::TemplateStore>()->Instantiate("UI/LocalUiRoot");
  ShowMrec();
  ASSERT_NE(adjuster_->MrecPanel(), nullptr);
  EXPECT_EQ(adjuster_->MrecPanel()->GetTransform().Parent(), &next.GetTransform());
  EXPECT_TRUE(adjuster_->MrecPanel()->GetGameObject().ActiveInHierarchy());
}

}  // namespace
}  // namespace Game::Ads
