// The bundles' offer and claim windows: the discount and count-down texts, the product views' counters and
// icons, and the templates' layout on every standard screen.
#include "game/InAppPurchases/Bundles/Views/BundleViews.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/ui/testing/UiTestScene.h"
#include "game/InAppPurchases/Bundles/Views/BundleButtonShine.h"
#include "game/InAppPurchases/Bundles/Views/CustomUiGrid.h"
#include "game/InAppPurchases/Bundles/Views/BundleTemplateTypes.h"
#include "game/InAppPurchases/IapSignals.h"
#include "game/InAppPurchases/Stores/testing/PricedStore.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/testing/HomeViewsFixture.h"
#include "game/Shared/Views/testing/LayoutTypes.h"
#include "game/Shared/Views/testing/WindowTestApp.h"

namespace Game::InAppPurchases {
namespace {

TEST(BundleOfferTextsTest, TheDiscountShowsItsPriceAndPercentAndNoneForZero) {
  const auto discount = DiscountTexts(9.99f, 50);
  ASSERT_TRUE(discount);
  EXPECT_EQ(discount->price, "9.99$");
  EXPECT_EQ(discount->percent, "-50%");
  EXPECT_EQ(DiscountTexts(19.5f, 60)->price, "19.5$");
  EXPECT_FALSE(DiscountTexts(0, 50));
}

TEST(BundleOfferTextsTest, TheCountDownUsesTheLargestWholeUnitWithTwoDigitsEach) {
  const int left = 86400 + 2 * 3600 + 3 * 60 + 4;
  EXPECT_EQ(BundleTimerText(left, "%sd %s:%s:%s", "%s:%s:%s", "%s:%s"), "01d 02:03:04");
  EXPECT_EQ(BundleTimerText(2 * 3600 + 3 * 60 + 4, "%sd %s:%s:%s", "%s:%s:%s", "%s:%s"), "02:03:04");
  EXPECT_EQ(BundleTimerText(3 * 60 + 4, "%sd %s:%s:%s", "%s:%s:%s", "%s:%s"), "03:04");
}

TEST(BundleOfferTextsTest, ContentIconsComeFromTheShopsIconsIgnoringCase) {
  Shop::ShopIconSettings icons;
  icons.noAdsIcon = "NoAdsIcon";
  icons.coinsIcon = "Coin";
  icons.icons = {{"SortBottles_Glass", {{Shop::IconType::LargePreview, "BottlePreviewGlass"}}}};
  EXPECT_EQ(BundleItemIcon(icons, "NO_ADS"), "NoAdsIcon");
  EXPECT_EQ(BundleItemIcon(icons, "Coins"), "Coin");
  EXPECT_EQ(BundleItemIcon(icons, "random_bottle_skin"), "");  // no icon set and no preview
  EXPECT_EQ(BundleItemIcon(icons, "SortBottles_Glass"), "BottlePreviewGlass");
}

TEST(BundleProductViewTest, ACountBelowTwoHidesTheCounter) {
  engine::testing::TestEngine engine;
  engine::GameObject& root = engine::GameObject::Create("view");
  engine::GameObject& counter = engine::GameObject::Create("counter");
  auto& text = counter.AddComponent<engine::Text>();
  auto& icon = root.AddComponent<engine::Image>();
  auto& view = root.AddComponent<IapBundleShopProductView>();
  view.SetParts({.counter = &counter, .counterText = &text, .productImage = &icon});
  view.SetupView("rounded", "Coin", 3, engine::Color{1, 0, 0, 1});
  EXPECT_TRUE(counter.ActiveSelf());
  EXPECT_EQ(text.GetText(), "x3");
  EXPECT_EQ(icon.Sprite(), "Coin");
  view.SetupView("rounded", "Coin", 1, engine::Color{1, 0, 0, 1});
  EXPECT_FALSE(counter.ActiveSelf());
  engine::Destroy(root);
  engine::Destroy(counter);
}

// Cells of 100 with a spacing of 20 in a 1000-wide grid, aligned to the top centre: the x of each cell of the
// last line, which is aligned as a line of its own.
struct LastLineCase {
  int children;
  int columns;
  engine::GridLayoutGroup::Corner corner;
  std::vector<float> lastLineX;
};

class CustomUiGridLastLineTest : public ::testing::TestWithParam<LastLineCase> {};

TEST_P(CustomUiGridLastLineTest, TheLastLineIsAlignedByItself) {
  const LastLineCase& c = GetParam();
  engine::testing::UiTestScene scene;
  engine::RectTransform& gridRect = scene.Add("Grid", {0, 0, 1000, 1000});
  auto& grid = gridRect.GetGameObject().AddComponent<CustomUiGrid>();
  grid.SetCellSize({100, 100});
  grid.SetSpacing({20, 20});
  grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid.SetConstraintCount(c.columns);
  grid.SetStartCorner(c.corner);
  grid.SetChildAlignment(engine::TextAnchor::UpperCenter);
  std::vector<engine::RectTransform*> cells;
  for (int i = 0; i < c.children; ++i) cells.push_back(&scene.Add("Cell" + std::to_string(i), {0, 0, 10, 10}, &gridRect));
  scene.Engine().Frame();
  std::vector<float> lastLine;
  for (std::size_t i = cells.size() - c.lastLineX.size(); i < cells.size(); ++i) {
    lastLine.push_back(cells[i]->AnchoredPosition().x);
  }
  EXPECT_THAT(lastLine, ::testing::Pointwise(::testing::FloatEq(), c.lastLineX));
}

// A full grid of four is 460 wide from x 270: a last line of one sits at the centre, 450; two at 390 and 510;
// a full last line keeps the full grid's places; from the right corner the line runs right to left.
INSTANTIATE_TEST_SUITE_P(
    Lines, CustomUiGridLastLineTest,
    ::testing::Values(LastLineCase{5, 4, engine::GridLayoutGroup::Corner::UpperLeft, {450}},
                      LastLineCase{6, 4, engine::GridLayoutGroup::Corner::UpperLeft, {390, 510}},
                      LastLineCase{7, 4, engine::GridLayoutGroup::Corner::UpperLeft, {330, 450, 570}},
                      LastLineCase{8, 4, engine::GridLayoutGroup::Corner::UpperLeft, {270, 390, 510, 630}},
                      LastLineCase{2, 4, engine::GridLayoutGroup::Corner::UpperLeft, {390, 510}},
                      LastLineCase{6, 4, engine::GridLayoutGroup::Corner::UpperRight, {510, 390}}));

TEST(BundleButtonShineTest, FadesInStepsThroughItsValuesAndFadesOutOnce) {
  engine::testing::UiTestScene scene;
  engine::RectTransform& rect = scene.Add("Shine", {0, 0, 100, 100});
  auto& image = rect.GetGameObject().AddComponent<engine::Image>();
  image.SetColor({1, 1, 1, 0});
  auto& shine = rect.GetGameObject().AddComponent<BundleButtonShine>();
  shine.SetTarget(&image);
  shine.SetTiming({.fadeDuration = 0.5f, .stepFadeDuration = 0.25f, .alphaVal = {0.3f, 0.8f}, .delayBetweenSteps = 0.5f});
  // In 0 to 0.5; a pause of 0.5 and to 0.3 by 1.25; a pause of 1 and to 0.8 by 2.5; out by 3.
  scene.Engine().Seconds(0.55);
  EXPECT_NEAR(image.GetColor().a, 1, 1e-3) << "faded in";
  scene.Engine().Seconds(1.15);
  EXPECT_NEAR(image.GetColor().a, 0.3, 1e-3) << "the first step";
  scene.Engine().Seconds(0.5);
  EXPECT_NEAR(image.GetColor().a, 0.3, 1e-3) << "the second step's pause is twice the first's";
  scene.Engine().Seconds(0.9);
  EXPECT_NEAR(image.GetColor().a, 0, 1e-3) << "faded out";
  scene.Engine().Seconds(2);
  EXPECT_NEAR(image.GetColor().a, 0, 1e-3) << "once";
}

// The packaged offer window over the window framework, with the signals it fires traced.
class BundleOfferWindowTest : public ::testing::Test {
 protected:
  BundleOfferWindowTest() {
    RegisterBundleTemplates(app.Components());
    app.Declare<CheckConnection>();
    app.Declare<BlockInput>();
    app.Declare<ResumeInput>();
    app.Declare<PauseGame>();
    app.Declare<ResumeGame>();
    app.Declare<TryOpenLevelStartEventWindow>();
    app.Declare<BundleOfferEnded>();
    app.Declare<ProductPurchased>();
    app.Declare<NoAdsOfferClosed>();
    app.Declare<BundleWindowOpened>();
    app.Declare<BundleWindowClosed>();
    app.Trace<BundleWindowOpened>("opened");
    app.Trace<BundleWindowClosed>("closed");
    store->prices["bundle_1"] = platform::store::ProductMetadata{"Bundle", "", "4,99 €", 4.99, "EUR"};
    app.Container().Bind<IIapStore>().FromInstance(store);
    app.Container().Bind<Shop::ShopIconSettings>().FromInstance(std::make_shared<Shop::ShopIconSettings>());
  }
  IapBundleOfferWindow& Open() {
    auto& window = app.Windows().CreateWindow<IapBundleOfferWindow>(Corvath::Ui::UiRootType::Local);
    window.SetupView("Bundle", "", {}, nullptr, nullptr, "bundle_1", 0, 0);
    return window;
  }

  Game::testing::WindowTestApp app{"UI/IapBundleOfferWindow"};
  std::shared_ptr<testing::PricedStore> store = std::make_shared<testing::PricedStore>();
};

TEST_F(BundleOfferWindowTest, ItOpensHalfASecondAfterItIsCreated) {
  IapBundleOfferWindow& window = Open();
  app.Engine().Seconds(0.4);
  EXPECT_FALSE(window.HasOpened());
  EXPECT_TRUE(app.trace.empty());
  app.Engine().Seconds(0.2);
  EXPECT_TRUE(window.HasOpened());
  EXPECT_THAT(app.trace, ::testing::ElementsAre("opened"));
}

// Closed during its wait (bought at once, or its run ended), the window never reports itself open, so the
// challenge clock that follows the two signals is not left paused.
TEST_F(BundleOfferWindowTest, AWindowClosedDuringItsWaitNeverOpens) {
  IapBundleOfferWindow& window = Open();
  app.Engine().Seconds(0.1);
  window.Purchase();
  app.Engine().Seconds(1);
  EXPECT_THAT(store->asked, ::testing::ElementsAre("bundle_1"));
  EXPECT_THAT(app.trace, ::testing::ElementsAre("closed"));
}

TEST(BundleTemplatesTest, TheBundleWindowsLayOutCleanlyOnEveryStandardScreen) {
  engine::ComponentRegistry registry;
  Game::testing::RegisterShellLayoutTypes(registry);
  RegisterBundleLayoutTypes(registry);
  Game::testing::RegisterWindowStandIns(registry,
                                        {"IapBundleOfferWindow", "BundleClaimRewardWindow", "BundleButtonWindow"});
  Game::testing::RegisterPartStandIns(registry, {"IapBundleShopProductView"});
  Game::testing::ExpectCleanLayouts(registry, {"UI/IapBundleOfferWindow", "UI/BundleClaimRewardWindow",
                                               "UI/IapBundleShopProductView", "UI/BundleButtonWindow"});
}

// The home screen with the bundle button shown, as it is while a bundle runs.
TEST(BundleTemplatesTest, TheHomeScreenLaysOutCleanlyWithTheBundleButtonShown) {
  engine::ComponentRegistry registry;
  Game::testing::HomeViewsFixture::RegisterTemplateTypes(registry);
  Game::testing::RegisterShellLayoutTypes(registry);
  RegisterBundleLayoutTypes(registry);
  Game::testing::RegisterPartStandIns(registry, {"BundleButton"});
  Game::testing::ExpectCleanLayouts(registry, {"UI/HomeWindow"});
}

}  // namespace
}  // namespace Game::InAppPurchases
