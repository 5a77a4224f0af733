#pragma once

#include "engine/templates/ComponentRegistry.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Shared/Views/Windows/LevelCompletedWindow.h"
#include "game/Shared/Views/Windows/LevelFailedWindow.h"

// The shell's windows that the level loop opens.
namespace Game {

// The modes' and the challenges' pause windows derive from it.
class PauseWindow : public Corvath::Ui::Window {};
class TryAnotherModeWindow final : public Corvath::Ui::Window {};
class CheckConnectionWindow final : public Corvath::Ui::Window {};
class CopiedTextWindow final : public Corvath::Ui::Window {};

// The template types of these windows, of their panels and of the home window.
void RegisterShellWindows(engine::ComponentRegistry& registry);

}  // namespace Game
