#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/objects/Component.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/Components/UiComponents.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/Window.h"
#include "framework/Shared/Ui/testing/LayoutCheck.h"
#include "game/Shared/Views/Progress/ProgressTemplates.h"
#include "game/Shared/Views/ShellViewTypes.h"
#include "game/Shared/Views/Windows/ShellWindows.h"

namespace Game::Shapes {
namespace {

// Stands in, for the layout, for a component that needs the game's services.
class LayoutStandIn final : public engine::Component {};

// The shapes level screen's buttons, hint and skip included, stay apart and inside the safe area.
TEST(MordaneProgressWindowTemplateTest, LaysOutCleanlyOnEveryStandardScreen) {
  engine::ComponentRegistry registry;
  engine::UiTemplateTypes::Register(registry);
  Corvath::Ui::UiTemplateTypes::RegisterFrameworkTypes(registry);
  RegisterShellViews(registry);
  RegisterShellWindows(registry);
  Corvath::Ui::RegisterUiComponents(registry);
  RegisterProgressTemplates(registry);
  registry.Register<Corvath::Ui::Window>("MordaneProgressWindow");
  for (const char* part : {"MordaneGameWindowButtonsProvider", "LevelProgressFollower", "PauseButton", "RestartButton",
                           "HintView", "HintRemindedButton", "SkipLevelView"}) {
    registry.Register<LayoutStandIn>(part);
  }
  for (const auto& screen : Corvath::Ui::testing::StandardLayoutScreens()) {
    EXPECT_THAT(Corvath::Ui::testing::CheckTemplateLayout("UI/MordaneProgressWindow", registry, screen),
                ::testing::IsEmpty())
        << screen.Describe();
  }
}

}  // namespace
}  // namespace Game::Shapes
