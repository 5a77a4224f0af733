#include "game/Shared/Views/Windows/ShellWindows.h"

#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/Shared/Views/Windows/HomeWindow.h"

namespace Game {

void RegisterShellWindows(engine::ComponentRegistry& registry) {
  using Corvath::Ui::UiTemplateTypes;
  HomeWindow::RegisterTemplateType(registry);
  UiTemplateTypes::RegisterWindow<LevelCompletedWindow>(registry, "LevelCompletedWindow");
  UiTemplateTypes::RegisterWindow<LevelFailedWindow>(registry, "LevelFailedWindow");
  UiTemplateTypes::RegisterWindow<PauseWindow>(registry, "PauseWindow");
  UiTemplateTypes::RegisterWindow<TryAnotherModeWindow>(registry, "TryAnotherModeWindow");
  UiTemplateTypes::RegisterWindow<CheckConnectionWindow>(registry, "CheckConnectionWindow");
  UiTemplateTypes::RegisterWindow<CopiedTextWindow>(registry, "CopiedTextWindow");
}

}  // namespace Game
