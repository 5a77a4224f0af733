// The bundles' offer and claim windows: the discount and count-down texts, the product views' counters and
// icons, and the templates' layout on every standard screen.
#include "game/InAppPurchases/Bundles/Views/BundleViews.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "game/Shared/Views/testing/LayoutTypes.h"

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

TEST(BundleTemplatesTest, TheOfferAndClaimWindowsLayOutCleanlyOnEveryStandardScreen) {
  engine::ComponentRegistry registry;
  Game::testing::RegisterShellLayoutTypes(registry);
  Game::testing::RegisterWindowStandIns(registry, {"IapBundleOfferWindow", "BundleClaimRewardWindow"});
  Game::testing::RegisterPartStandIns(registry, {"IapBundleShopProductView"});
  Game::testing::ExpectCleanLayouts(registry,
                                    {"UI/IapBundleOfferWindow", "UI/BundleClaimRewardWindow", "UI/IapBundleShopProductView"});
}

}  // namespace
}  // namespace Game::InAppPurchases
