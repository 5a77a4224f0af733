/*
 * Wires the version check into the container: its signals, settings, services, window template and
 * the command that the CheckGameVersion signal starts. The check, the failure record and the held
 * sequences meet only through these bindings. Window creation depends on the template type
 * registered here, and the store button reaches the window through the click handler set up with
 * it.
 */
#include "framework/Game/Flow/VersionData/VersionDataCheckerInstaller.h"

#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/Game/Flow/VersionData/CheckGameVersionCommand.h"
#include "framework/Game/Flow/VersionData/UpdateAvailableWindow.h"
#include "framework/Scripts/Flow/BinderExtensions.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/Shared/Ui/TemplateButtons.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"

namespace Game::Flow {
namespace {

// Meets the module interface for an installer that has no work to do ahead of its bindings.
class NothingToPrepare final : public Corvath::Core::Modules::IModuleInitializer {
 public:
  void Prepare() override {}
};

void RegisterTemplateTypes(engine::ComponentRegistry& registry) {
  Corvath::Ui::UiTemplateTypes::RegisterWindow<UpdateAvailableWindow>(
      registry, "UpdateAvailableWindow",
      [](UpdateAvailableWindow& window, const nlohmann::json& properties, const engine::TemplateContext& context) {
        // The button is found through the template's "storeButton" property, so renaming that
        // property in the template means changing it here too.
        Corvath::Ui::OnTemplateButtonClick(context, properties, "storeButton", window,
                                           [](UpdateAvailableWindow& target) { target.OpenStore(); });
      });
}

}  // namespace

std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> VersionDataCheckerInstaller::ModuleInitializer() {
  return std::make_shared<NothingToPrepare>();
}

void VersionDataCheckerInstaller::InstallBindings() {
  engine::Log::Info("GameVersionCheckerInstaller InstallBindings");
  engine::DiContainer& container = Container();
  DeclareSignal<CheckGameVersion>();
  DeclareSignal<GameVersionCheckPassed>();
  DeclareSignal<GameVersionCheckFailed>();
  DeclareSignal<UserUpdatedVersion>();
  container.Bind<VersionDataSaver>().AsSingle().NonLazy();
  Corvath::Commands::BinderExtensions::FromResourceSettings<VersionDataSettings>(container);
  Corvath::Commands::BinderExtensions::FromResourceSettings<StorePageSettings>(container);
  // Bound as a value of its own instead of being read from the build constant inside the check, so
  // that another version can be bound in its place.
  container.Bind<RunningVersion>().FromInstance(
      std::make_shared<RunningVersion>(RunningVersion{std::string(engine::kApplicationVersion)}));
  container.Bind<platform::HttpClient>().FromInstance(std::make_shared<platform::HttpClient>());
  container.Bind<IVersionDataProvider>().To<VersionDataProvider>().AsSingle();
  // One shared instance collects the held sequences of all failed checks, so disposing it lets
  // every one of them go.
  container.Bind<HeldVersionChecks>().AsSingle();
  // Resolves the registry while bindings are still being installed, so it has to be bound before
  // this module runs.
  RegisterTemplateTypes(*container.Resolve<engine::ComponentRegistry>());
  BindSignalToCommand<CheckGameVersion>().To<Commands::CheckGameVersionCommand>();
}

}  // namespace Game::Flow

MORDANE_AUTO_INSTALLED_MODULE(Game::Flow::VersionDataCheckerInstaller, 10)
