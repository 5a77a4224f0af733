#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/Window.h"
#include "framework/Shared/Ui/testing/LayoutCheck.h"
#include "framework/sound/SoundComponents.h"
#include "game/Shared/RateUs/RateUsTemplates.h"
#include "game/Shared/Views/ShellViewTypes.h"
#include "game/Shared/Views/Windows/ShellWindows.h"

namespace Game {
namespace {

// Stands in, for the layout, for a component that needs the game's services.
class LayoutStandIn final : public engine::Component {};

// The shell's types, with the windows and the service-bound parts replaced by inert stand-ins: the layout
// is the templates' own, not the result of their flows.
void RegisterLayoutTypes(engine::ComponentRegistry& registry) {
  engine::UiTemplateTypes::Register(registry);
  Corvath::Ui::UiTemplateTypes::RegisterFrameworkTypes(registry);
  Corvath::Sound::RegisterSoundComponents(registry);
  RegisterShellViews(registry);
  RegisterShellWindows(registry);
  RegisterRateUsTemplates(registry);
  for (const char* window :
       {"LevelCompletedWindow", "LevelCompletedWindowMrec", "LevelFailedWindow", "LevelFailedWindowMrec",
        "GiftBoxWindow", "GiftBoxWindowMrec", "PauseWindow", "SettingsWindow", "TryAnotherModeWindow",
        "CheckConnectionWindow", "PrivateDnsWarningWindow", "AdsErrorCodeWarningWindow",
        "AdsErrorMessageWarningWindow", "CopiedTextWindow", "NotEnoughCoinsWindow", "MordaneRateUsWindow", "GiftBoxesInfoWindow",
        "ThankYouWindow", "JigsawGalleryGiftBoxWindow"}) {
    registry.Register<Corvath::Ui::Window>(window);
  }
  for (const char* part : {"GiftBoxView", "GetRewardForAd", "SettingsWindowOpener", "ShellSettingsToggle",
                           "ConsentFlowSettingsButton", "ConfettiSpawner", "StarsSpawner", "CopyTextButton",
                           "SoundSettingsToggle", "MusicSettingsToggle", "VibroSettingsToggle", "GiftBoxInfoButton"}) {
    registry.Register<LayoutStandIn>(part);
  }
}

// Every level-end, pause, service, gift box and rate-us template on the standard screens: nothing
// interactable overlaps a sibling or leaves the safe area, and every label fits.
TEST(WindowTemplatesTest, LayOutCleanlyOnEveryStandardScreen) {
  engine::ComponentRegistry registry;
  RegisterLayoutTypes(registry);
  for (const char* path :
       {"UI/LevelCompletedWindow", "UI/LevelCompletedWindowMrec", "UI/LevelFailedWindow", "UI/LevelFailedWindowMrec",
        "UI/PauseWindow", "UI/SettingsWindow", "UI/CheckConnectionWindow", "UI/PrivateDnsWarningWindow",
        "UI/AdsErrorCodeWarningWindow", "UI/AdsErrorMessageWarningWindow", "UI/NotEnoughCoinsWindow",
        "UI/TryAnotherModeWindow", "UI/CopiedTextWindow", "UI/GiftBoxWindow", "UI/GiftBoxWindowMrec",
        "UI/StagedLevelIcon", "UI/MordaneRateUsWindow", "UI/ThankYouWindow", "UI/GiftBoxesInfoWindow",
        "UI/JigsawGalleryGiftBoxWindow"}) {
    for (const auto& screen : Corvath::Ui::testing::StandardLayoutScreens()) {
      EXPECT_THAT(Corvath::Ui::testing::CheckTemplateLayout(path, registry, screen), ::testing::IsEmpty())
          << path << " on " << screen.Describe();
    }
  }
}

}  // namespace
}  // namespace Game
