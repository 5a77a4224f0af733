#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/Components/UiComponents.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/Window.h"
#include "framework/Shared/Ui/testing/LayoutCheck.h"
#include "framework/sound/SoundComponents.h"
#include "game/Shared/Views/ShellViewTypes.h"
#include "game/Shared/Views/Windows/ShellWindows.h"

namespace Game {
namespace {

class LayoutStandIn final : public engine::Component {};

// The engine's and the shell's types, with the challenge windows and their parts as inert stand-ins: the
// layout is the templates' own.
void RegisterLayoutTypes(engine::ComponentRegistry& registry) {
  engine::UiTemplateTypes::Register(registry);
  Corvath::Ui::UiTemplateTypes::RegisterFrameworkTypes(registry);
  Corvath::Ui::RegisterUiComponents(registry);
  Corvath::Sound::RegisterSoundComponents(registry);
  RegisterShellViews(registry);
  RegisterShellWindows(registry);
  for (const char* window : {"ChallengeUnlockedWindow", "ChallengeCompletedWindow", "ChallengeCompletedWindowMrec",
                             "ChallengePauseWindow"}) {
    registry.Register<Corvath::Ui::Window>(window);
  }
  for (const char* part : {"StarsPanel", "ShellSettingsToggle", "ConsentFlowSettingsButton", "SoundSettingsToggle",
                           "MusicSettingsToggle", "VibroSettingsToggle", "ChallengeView", "BuyChallengeButton",
                           "ChallengeViewNotAvailable", "ChallengeViewLocked", "ChallengeViewUnlocked",
                           "ChallengeViewCompleted", "ChallengeViewCompletePrevious",
                           "PlayChallengeButton"}) {
    registry.Register<LayoutStandIn>(part);
  }
}

// The heads-up window's buttons start against the level's services, so every part of it stands in.
void RegisterHudLayoutTypes(engine::ComponentRegistry& registry) {
  engine::UiTemplateTypes::Register(registry);
  Corvath::Ui::UiTemplateTypes::RegisterFrameworkTypes(registry);
  Corvath::Ui::RegisterUiComponents(registry);
  registry.Register<Corvath::Ui::Window>("ChallengesProgressWindow");
  for (const char* part : {"AlphaWindowFader", "LevelNumber", "PauseButton", "ChallengeModeButtons",
                           "SortGameWindowButtonsProvider", "UndoView", "AdditionalBottleView", "ColorHintButton",
                           "BumpAnimation", "RemindedButton"}) {
    registry.Register<LayoutStandIn>(part);
  }
}

TEST(ChallengeTemplatesTest, LayOutCleanlyOnEveryStandardScreen) {
  engine::ComponentRegistry registry;
  RegisterLayoutTypes(registry);
  for (const char* path :
       {"UI/ChallengeUnlockedWindow", "UI/ChallengeCompletedWindow", "UI/ChallengeCompletedWindowMrec",
        "UI/ChallengePauseWindow", "UI/ChallengeView"}) {
    for (const auto& screen : Corvath::Ui::testing::StandardLayoutScreens()) {
      EXPECT_THAT(Corvath::Ui::testing::CheckTemplateLayout(path, registry, screen), ::testing::IsEmpty())
          << path << " on " << screen.Describe();
    }
  }
  engine::ComponentRegistry hud;
  RegisterHudLayoutTypes(hud);
  for (const auto& screen : Corvath::Ui::testing::StandardLayoutScreens()) {
    EXPECT_THAT(Corvath::Ui::testing::CheckTemplateLayout("UI/ChallengesProgressWindow", hud, screen),
                ::testing::IsEmpty())
        << screen.Describe();
  }
}

}  // namespace
}  // namespace Game
