#include "game/Shared/Views/ShellViewsBindings.h"

#include "framework/Scripts/Flow/BinderExtensions.h"
#include "game/Shared/IStagedProgressSystem.h"
#include "game/Shared/Views/Progress/StagedProgressPanel.h"

namespace Game {

void BindShellViews(engine::DiContainer& container) {
  // The modes register their staged progress here.
  container.Bind<StagedProgressSystems>().AsSingle();
  Corvath::Commands::BinderExtensions::FromResourceSettings<StagedProgressBarSettings>(container, "Settings/Shared");
}

}  // namespace Game
