/*
 * Loads both tutorial window templates on each standard layout screen and expects the layout check
 * to report no problems. The engine, framework, shell and tutorial types go into one registry
 * before the first check, so that the templates' type names can be resolved.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/testing/LayoutCheck.h"
#include "game/Shared/TutorialsSystem/TutorialTemplateTypes.h"
#include "game/Shared/Views/ShellViewTypes.h"

namespace Game {
namespace {

// Both tutorial windows on the standard screens: their transparent buttons apart and inside the safe area.
TEST(TutorialTemplatesTest, LayOutCleanlyOnEveryStandardScreen) {
  engine::ComponentRegistry registry;
  engine::UiTemplateTypes::Register(registry);
  Corvath::Ui::UiTemplateTypes::RegisterFrameworkTypes(registry);
  RegisterShellViews(registry);
  RegisterTutorialTemplateTypes(registry);
  for (const char* path : {"UI/GameStartTutorialView", "UI/HomePageTutorialView"}) {
    for (const auto& screen : Corvath::Ui::testing::StandardLayoutScreens()) {
      // A failed expectation doesn't stop the loops, so one run reports each failing pair of
      // template and screen.
      EXPECT_THAT(Corvath::Ui::testing::CheckTemplateLayout(path, registry, screen), ::testing::IsEmpty())
          << path << " " << screen.Describe();
    }
  }
}

}  // namespace
}  // namespace Game
