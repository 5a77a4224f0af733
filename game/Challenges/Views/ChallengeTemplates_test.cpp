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
#include "game/Shared/Views/testing/LayoutTypes.h"

namespace Game {
namespace {

// The engine's and the shell's types, with the challenge windows and their parts as inert stand-ins: the
// layout is the templates' own.
void RegisterLayoutTypes(engine::ComponentRegistry& registry) {
  testing::RegisterShellLayoutTypes(registry);
  // These lists go by name, so a template that starts using another challenge type needs that name
  // added here.
  testing::RegisterWindowStandIns(registry, {"ChallengeUnlockedWindow", "ChallengeCompletedWindow",
                                             "ChallengeCompletedWindowMrec", "ChallengePauseWindow"});
  testing::RegisterPartStandIns(
      registry,
      {"StarsPanel", "ShellSettingsToggle", "ConsentFlowSettingsButton", "SoundSettingsToggle", "MusicSettingsToggle",
       "VibroSettingsToggle", "ChallengeView", "BuyChallengeButton", "ChallengeViewNotAvailable", "ChallengeViewLocked",
       "ChallengeViewUnlocked", "ChallengeViewCompleted", "ChallengeViewCompletePrevious", "PlayChallengeButton"});
}

// The heads-up window's buttons start against the level's services, so every part of it stands in.
void RegisterHudLayoutTypes(engine::ComponentRegistry& registry) {
  // Built from the engine and framework types directly instead of RegisterShellLayoutTypes, with
  // the window and its parts added by name.
  engine::UiTemplateTypes::Register(registry);
  Corvath::Ui::UiTemplateTypes::RegisterFrameworkTypes(registry);
  Corvath::Ui::RegisterUiComponents(registry);
  testing::RegisterWindowStandIns(registry, {"ChallengesProgressWindow"});
  testing::RegisterPartStandIns(registry, {"AlphaWindowFader", "LevelNumber", "PauseButton", "ChallengeModeButtons",
                                           "SortGameWindowButtonsProvider", "UndoView", "AdditionalBottleView",
                                           "ColorHintButton", "BumpAnimation", "RemindedButton"});
}

TEST(ChallengeTemplatesTest, LayOutCleanlyOnEveryStandardScreen) {
  engine::ComponentRegistry registry;
  RegisterLayoutTypes(registry);
  testing::ExpectCleanLayouts(
      registry, {"UI/ChallengeUnlockedWindow", "UI/ChallengeCompletedWindow", "UI/ChallengeCompletedWindowMrec",
                 "UI/ChallengePauseWindow", "UI/ChallengeView"});
  // A second registry keeps the two sets of types apart; "StarsPanel", for example, is stood in
  // for in the first and "LevelNumber" in this one.
  engine::ComponentRegistry hud;
  RegisterHudLayoutTypes(hud);
  testing::ExpectCleanLayouts(hud, {"UI/ChallengesProgressWindow"});
}

}  // namespace
}  // namespace Game
