/*
 * Checks the level screen template for layout alone, without the services its components need. The
 * names the template uses are registered first, with inert components in place of the
 * service-bound ones. One test then runs the shared layout check over the standard screens. The
 * other instantiates the template on a hand-built canvas and compares button rectangles with the
 * banner's panel.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/Component.h"
#include "engine/resources/ResourceStore.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/Components/UiComponents.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/Window.h"
#include "framework/Shared/Ui/testing/LayoutCheck.h"
#include "game/Ads/testing/AdLayoutOnScreen.h"
#include "game/Shared/Views/Progress/ProgressTemplates.h"
#include "game/Shared/Views/ShellViewTypes.h"
#include "game/Shared/Views/Windows/ShellWindows.h"

namespace Game::Shapes {
namespace {

// Stands in, for the layout, for a component that needs the game's services.
class LayoutStandIn final : public engine::Component {};

// Fills the registry for both tests. The shared framework and shell types come first, then the
// names that belong to this screen.
void RegisterLayoutTypes(engine::ComponentRegistry& registry) {
  engine::UiTemplateTypes::Register(registry);
  Corvath::Ui::UiTemplateTypes::RegisterFrameworkTypes(registry);
  RegisterShellViews(registry);
  RegisterShellWindows(registry);
  Corvath::Ui::RegisterUiComponents(registry);
  RegisterProgressTemplates(registry);
  // The window's name maps to the plain framework window, so the template opens without the shapes
  // window's own type.
  registry.Register<Corvath::Ui::Window>("MordaneProgressWindow");
  // These names get a component with no behaviour. A new service-bound component in the template
  // needs its name here too.
  for (const char* part : {"MordaneGameWindowButtonsProvider", "LevelProgressFollower", "PauseButton", "RestartButton",
                           "HintView", "HintRemindedButton", "SkipLevelView", "OutOfMovesSpawner", "CurrencyIndicator",
                           "CoinsPanelOpenShopButton", "ShopReminder"}) {
    registry.Register<LayoutStandIn>(part);
  }
}

// The shapes level screen's buttons, hint and skip included, stay apart and inside the safe area.
TEST(MordaneProgressWindowTemplateTest, LaysOutCleanlyOnEveryStandardScreen) {
  engine::ComponentRegistry registry;
  RegisterLayoutTypes(registry);
  for (const auto& screen : Corvath::Ui::testing::StandardLayoutScreens()) {
    EXPECT_THAT(Corvath::Ui::testing::CheckTemplateLayout("UI/MordaneProgressWindow", registry, screen),
                ::testing::IsEmpty())
        << screen.Describe();
  }
}

// Every button of the shapes level screen keeps clear of the level banner's panel, as the packaged network
// and visual settings place it.
TEST(MordaneProgressWindowTemplateTest, TheButtonsStayAboveTheBannerPanel) {
  engine::ComponentRegistry registry;
  RegisterLayoutTypes(registry);
  // Both sizes have the same 9:16 shape (1080 / 1920 = 720 / 1280 = 0.5625), so the second pass
  // varies the pixel count and not the proportions.
  for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{720, 1280}}) {
    engine::testing::TestEngine engine{0.02};
    engine::Screen::SetSize(width, height);
    engine::GameObject& canvasObject = engine::RectTransform::CreateObject("Canvas");
    canvasObject.AddComponent<engine::CanvasScaler>().SetMatchWidthOrHeight(0.5f);
    const auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    const engine::ResourceStore resources(engine::ResourceStore::PackagedRoot());
    engine::TemplateStore templates(resources, registry);
    engine::GameObject& hud = templates.Instantiate("UI/MordaneProgressWindow", &canvasObject.GetTransform());
    // The rectangles are read after one frame, once the new canvas and template have been updated.
    engine.Frame();
    const engine::Rect panel = Ads::testing::AdLayoutOnScreen().BannerPanel(canvas.ScaleFactor());
    for (const char* button : {"Safe/HintButton", "Safe/Skip", "Safe/PauseButton", "Safe/RestartButton"}) {
      const engine::Rect rect = engine::RectTransform::Of(hud.GetTransform().Find(button)->GetGameObject())->ScreenRect();
      // The comparison is strict, so a button whose edge just touches the panel fails as well.
      EXPECT_LT(rect.YMax(), panel.YMin()) << button << " on " << width << "x" << height;
    }
    // The size is set through a static call and would otherwise carry over into the next pass or
    // test.
    engine::Screen::Reset();
  }
}

}  // namespace
}  // namespace Game::Shapes
