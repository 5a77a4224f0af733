/*
 * Starts the window framework, registers the shell and tutorial views, then resolves the signal
 * bus and window builder that derived test apps use.
 */
#include "game/Shared/TutorialsSystem/testing/TutorialsTestApp.h"

#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/Shared/Ui/UiInstaller.h"
#include "game/Shared/TutorialsSystem/TutorialTemplateTypes.h"
#include "game/Shared/Views/ShellViewTypes.h"

namespace Game::testing {

// The screen is declared before the app, so its size is set before the app exists and reset only
// after the app is gone.
TutorialsTestApp::TutorialsTestApp(int screenWidth, const Corvath::Core::testing::TestApp::ResourceFiles& files)
    : screen_(screenWidth), app_(files) {
  app_.Start({Corvath::Core::Modules::AutoInstalledModuleAttribute::Of<Corvath::Ui::UiInstaller>(1)});
  auto& registry = app_.Services().Components;
  RegisterShellViews(registry);
  RegisterTutorialTemplateTypes(registry);
  signals_ = Container().Resolve<engine::SignalBus>();
  builder_ = Container().Resolve<Corvath::Ui::UiBuilder>();
}

TutorialsTestApp::~TutorialsTestApp() = default;

}  // namespace Game::testing
