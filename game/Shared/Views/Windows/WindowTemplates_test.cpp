#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/Advertiser/MrecPositionAdjuster.h"
#include "engine/loop/testing/TestEngine.h"
#include "engine/resources/ResourceStore.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/Window.h"
#include "framework/Shared/Ui/testing/LayoutCheck.h"
#include "framework/sound/SoundComponents.h"
#include "game/Ads/testing/AdLayoutOnScreen.h"
#include "game/Shared/RateUs/RateUsTemplates.h"
#include "game/Shared/Views/ShellViewTypes.h"
#include "game/Shared/Views/Windows/ShellWindows.h"
#include "game/Shared/Views/testing/LayoutTypes.h"

namespace Game {
namespace {

// The shell's types, with the windows and the service-bound parts replaced by inert stand-ins: the layout
// is the templates' own, not the result of their flows.
void RegisterLayoutTypes(engine::ComponentRegistry& registry) {
  testing::RegisterShellLayoutTypes(registry);
  RegisterRateUsTemplates(registry);
  // Each name is bound to the framework's plain window. A template added to the tests whose own
  // window type needs the game's services needs that type's name here as well as its path in the
  // test's list.
  testing::RegisterWindowStandIns(registry, {"LevelCompletedWindow",
                                             "LevelCompletedWindowMrec",
                                             "LevelFailedWindow",
                                             "LevelFailedWindowMrec",
                                             "GiftBoxWindow",
                                             "GiftBoxWindowMrec",
                                             "PauseWindow",
                                             "SettingsWindow",
                                             "TryAnotherModeWindow",
                                             "CheckConnectionWindow",
                                             "PrivateDnsWarningWindow",
                                             "AdsErrorCodeWarningWindow",
                                             "AdsErrorMessageWarningWindow",
                                             "CopiedTextWindow",
                                             "NotEnoughCoinsWindow",
                                             "MordaneRateUsWindow",
                                             "GiftBoxesInfoWindow",
                                             "ThankYouWindow",
                                             "JigsawGalleryGiftBoxWindow",
                                             "MordaneSupportWindow",
                                             "RateUsFeedbackWindow",
                                             "SortPauseWindow"});
  // These parts are not windows, so an empty component takes their names: their objects keep their
  // place in the layout while nothing of the real part runs.
  testing::RegisterPartStandIns(
      registry, {"GiftBoxView", "GetRewardForAd", "SettingsWindowOpener", "ShellSettingsToggle",
                 "ConsentFlowSettingsButton", "ConfettiSpawner", "StarsSpawner", "CopyTextButton",
                 "SoundSettingsToggle", "MusicSettingsToggle", "VibroSettingsToggle", "GiftBoxInfoButton",
                 "OpenSupportButton", "OpenShopButton", "ShopReminder", "NoAdsBanner", "RemoveAdsButton",
                 "LevelCompletedJigsawTutorialView", "ClickingHandAnimation", "GiftBoxJigsawTutorialView",
                 "GreenGiftBoxJigsawTutorialView"});
}

// Every level-end, pause, service, gift box and rate-us template on the standard screens: nothing
// interactable overlaps a sibling or leaves the safe area, and every label fits.
TEST(WindowTemplatesTest, LayOutCleanlyOnEveryStandardScreen) {
  engine::ComponentRegistry registry;
  RegisterLayoutTypes(registry);
  // These are template paths, not type names. Each one is checked on each standard screen with a
  // non-fatal expectation, so a bad layout is reported with its path and screen and the rest are
  // still checked.
  testing::ExpectCleanLayouts(registry, {"UI/LevelCompletedWindow",
                                         "UI/LevelCompletedWindowMrec",
                                         "UI/LevelFailedWindow",
                                         "UI/LevelFailedWindowMrec",
                                         "UI/PauseWindow",
                                         "UI/SortPauseWindow",
                                         "UI/SettingsWindow",
                                         "UI/CheckConnectionWindow",
                                         "UI/PrivateDnsWarningWindow",
                                         "UI/AdsErrorCodeWarningWindow",
                                         "UI/AdsErrorMessageWarningWindow",
                                         "UI/NotEnoughCoinsWindow",
                                         "UI/TryAnotherModeWindow",
                                         "UI/CopiedTextWindow",
                                         "UI/GiftBoxWindow",
                                         "UI/GiftBoxWindowMrec",
                                         "UI/StagedLevelIcon",
                                         "UI/MordaneRateUsWindow",
                                         "UI/ThankYouWindow",
                                         "UI/GiftBoxesInfoWindow",
                                         "UI/JigsawGalleryGiftBoxWindow",
                                         "UI/MordaneSupportWindow",
                                         "UI/RateUsFeedbackWindow"});
}

// Each medium-rectangle variant, opened on a bare phone screen: the rectangle its marker places and the
// panel under it (the packaged network and visual settings) lie in the window's empty area, on the screen,
// and below all of the window's own content.
TEST(WindowTemplatesTest, TheMediumRectangleAndItsPanelFillOnlyTheEmptyArea) {
  engine::ComponentRegistry registry;
  RegisterLayoutTypes(registry);
  struct Screen {
    int width;
    int height;
  };
  for (const char* path : {"UI/LevelCompletedWindowMrec", "UI/LevelFailedWindowMrec", "UI/GiftBoxWindowMrec"}) {
    // The first three sizes share the 9:16 shape and differ only in pixel count, while 1080x2160
    // is the taller 1:2. Three templates on four sizes make twelve combinations, each with its own
    // engine, canvas and template store.
    for (const Screen screen : {Screen{1080, 1920}, Screen{720, 1280}, Screen{1440, 2560}, Screen{1080, 2160}}) {
      const std::string where =
          std::string(path) + " on " + std::to_string(screen.width) + "x" + std::to_string(screen.height);
      engine::testing::TestEngine engine{0.02};
      engine::Screen::SetSize(screen.width, screen.height);
      engine::GameObject& canvasObject = engine::RectTransform::CreateObject("Canvas");
      canvasObject.AddComponent<engine::CanvasScaler>().SetMatchWidthOrHeight(0.5f);
      const auto& canvas = canvasObject.AddComponent<engine::Canvas>();
      const engine::ResourceStore resources(engine::ResourceStore::PackagedRoot());
      engine::TemplateStore templates(resources, registry);
      engine::GameObject& window = templates.Instantiate(path, &canvasObject.GetTransform());
      // The rectangles, the marker and the scale factor are read only after this run, since
      // straight after Instantiate no frame has passed in which the layout could settle.
      engine.Seconds(1.5);
      // The child must exist in the template under this name, as the result of Find is used
      // directly.
      const auto rectOf = [&window](const char* child) {
        return engine::RectTransform::Of(window.GetTransform().Find(child)->GetGameObject())->ScreenRect();
      };
      const engine::Rect content = rectOf("Panel");
      const engine::Rect area = rectOf("MrecArea");
      const auto marker = Corvath::Ads::MrecPositionAdjuster::ActiveMarkerScreenY();
      // Fatal, unlike the checks below, because the next line dereferences the marker. A failure
      // here ends the whole test, not just this combination.
      ASSERT_TRUE(marker.has_value()) << where;
      const auto mrec = Ads::testing::AdLayoutOnScreen().MrecAt(*marker, canvas.ScaleFactor());
      // Y grows downwards in these checks, which run from top to bottom. On a screen 1920 high,
      // content that ends at 1200 needs an area that starts beyond 1200, then a panel that starts
      // no higher than the area and ends at 1920 or before. This comparison is strict, so content
      // that touches the area fails.
      EXPECT_LT(content.YMax(), area.YMin()) << where;
      EXPECT_LE(area.YMin(), mrec.panel.YMin()) << where;
      EXPECT_LE(mrec.panel.YMax(), static_cast<float>(screen.height)) << where;
      EXPECT_LE(area.XMin(), mrec.panel.XMin()) << where;
      EXPECT_GE(area.XMax(), mrec.panel.XMax()) << where;
      // Closes the chain: the ad starts no higher than its panel, and so below the content too.
      EXPECT_LE(mrec.panel.YMin(), mrec.ad.YMin()) << where;
      engine::Screen::Reset();
    }
  }
}

}  // namespace
}  // namespace Game
