#pragma once

#include "engine/templates/ComponentRegistry.h"
#include "framework/Shared/Ui/Components/WindowOpener.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Shared/Views/Windows/LevelCompletedWindow.h"
#include "game/Shared/Views/Windows/LevelFailedWindow.h"
#include "game/Shared/Views/Windows/PauseWindow.h"
#include "game/Shared/Views/Windows/ServiceWindows.h"

// The shell's windows that the level loop opens.
namespace Game {

// Opens the settings window in the Local root on each click of its button.
class SettingsWindowOpener final : public Corvath::Ui::WindowOpener<SettingsWindow> {};

// The template types of these windows, of their panels and of the home window.
void RegisterShellWindows(engine::ComponentRegistry& registry);
// The pause window's template properties, which the modes' own pause windows share.
void ConfigurePauseWindow(PauseWindow& window, const nlohmann::json& properties, const engine::TemplateContext& context);

}  // namespace Game
