#include "game/Shared/Views/ShellViewsBindings.h"

#include "framework/Scripts/Flow/BinderExtensions.h"
#include "game/Shared/IStagedProgressSystem.h"
#include "game/Shared/Views/Progress/StagedProgressPanel.h"
#include "game/Shared/Views/Windows/PauseWindow.h"

namespace Game {

void BindShellViews(engine::DiContainer& container) {
  // The modes register their staged progress here.
  container.Bind<StagedProgressSystems>().AsSingle();
  // The settings screens' privacy button opens the consent window.
  container.Bind<IConsentFlow>().To<ConsentWindowFlow>().AsSingle();
  Corvath::Commands::BinderExtensions::FromResourceSettings<StagedProgressBarSettings>(container, "Settings/Shared");
}

}  // namespace Game
