#pragma once

// What the templates' layout tests share: the engine's, the framework's and the shell's template types, inert
// stand-ins for what needs the game's services, and the check of templates on every standard screen.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/objects/Component.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/Components/UiComponents.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/Window.h"
#include "framework/Shared/Ui/testing/LayoutCheck.h"
#include "framework/sound/SoundComponents.h"
#include "game/Shared/Views/ShellViewTypes.h"
#include "game/Shared/Views/Windows/ShellWindows.h"
#include "game/Shared/Views/testing/ChampionshipInfoLoaderStandIn.h"

namespace Game::testing {

// Stands in, for the layout, for a component that needs the game's services.
class LayoutStandIn final : public engine::Component {};

inline void RegisterShellLayoutTypes(engine::ComponentRegistry& registry) {
  engine::UiTemplateTypes::Register(registry);
  Corvath::Ui::UiTemplateTypes::RegisterFrameworkTypes(registry);
  Corvath::Ui::RegisterUiComponents(registry);
  Corvath::Sound::RegisterSoundComponents(registry);
  RegisterShellViews(registry);
  RegisterShellWindows(registry);
  registry.Register<ChampionshipInfoLoaderStandIn>("DCInfoLoader");
}

// Windows as plain windows, whose flows need the game's services: the layout is the templates' own.
inline void RegisterWindowStandIns(engine::ComponentRegistry& registry, std::initializer_list<const char*> windows) {
  for (const char* window : windows) registry.Register<Corvath::Ui::Window>(window);
}

inline void RegisterPartStandIns(engine::ComponentRegistry& registry, std::initializer_list<const char*> parts) {
  for (const char* part : parts) registry.Register<LayoutStandIn>(part);
}

// Nothing interactable overlaps a sibling or leaves the safe area, and every label fits, on every standard screen.
inline void ExpectCleanLayouts(const engine::ComponentRegistry& registry, std::initializer_list<const char*> paths) {
  for (const char* path : paths) {
    for (const auto& screen : Corvath::Ui::testing::StandardLayoutScreens()) {
      EXPECT_THAT(Corvath::Ui::testing::CheckTemplateLayout(path, registry, screen), ::testing::IsEmpty())
          << path << " on " << screen.Describe();
    }
  }
}

}  // namespace Game::testing
