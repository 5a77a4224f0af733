#pragma once

#include "engine/templates/ComponentRegistry.h"
#include "framework/Shared/Ui/Components/WindowOpener.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Shared/Views/Windows/LevelCompletedWindow.h"
#include "game/Shared/Views/Windows/LevelFailedWindow.h"
#include "game/Shared/Views/Windows/PauseWindow.h"

// The shell's windows that the level loop opens.
namespace Game {

// Opens the settings window in the Local root on each click of its button.
class SettingsWindowOpener final : public Corvath::Ui::WindowOpener<SettingsWindow> {};
class TryAnotherModeWindow final : public Corvath::Ui::Window {};
class CheckConnectionWindow final : public Corvath::Ui::Window {};
class CopiedTextWindow final : public Corvath::Ui::Window {};

// The template types of these windows, of their panels and of the home window.
void RegisterShellWindows(engine::ComponentRegistry& registry);

}  // namespace Game
