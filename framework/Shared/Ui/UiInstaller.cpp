/*
 * Registers the component types that UI templates can name, the engine's own before the
 * framework's, and binds a single UiBuilder.
 */
#include "framework/Shared/Ui/UiInstaller.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UiTemplateTypes.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/Shared/Ui/Components/UiComponents.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"

namespace Corvath::Ui {

void UiInstaller::InstallBindings() {
  engine::ComponentRegistry& registry = *Container().Resolve<engine::ComponentRegistry>();
  engine::UiTemplateTypes::Register(registry);
  UiTemplateTypes::RegisterFrameworkTypes(registry);
  RegisterUiComponents(registry);
  // One instance answers for both types, so code that asks for IWindowsChecker sees the same
  // windows the builder manages.
  Container().Bind<UiBuilder, IWindowsChecker>().To<UiBuilder>().AsSingle();
}

}  // namespace Corvath::Ui

MORDANE_AUTO_INSTALLED_MODULE(Corvath::Ui::UiInstaller, 290)
