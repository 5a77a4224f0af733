/*
 * Binds the two long-lived utility services and registers the template types. The services are
 * bound through factory functions as single instances, each factory making a named object with the
 * component on it, whereas the template types are registered at once during InstallBindings.
 */
#include "framework/Scripts/Utils/UtilsInstaller.h"

#include <memory>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/Scripts/Utils/ApplicationEventsTracker.h"
#include "framework/Scripts/Utils/RoutineProvider.h"
#include "framework/Scripts/Utils/UtilsComponentTypes.h"
#include "framework/Shared/Tools/ToolsComponentTypes.h"

namespace Corvath::Utils {
namespace {

// The world owns the component; the container only refers to it.
template <class TComponent, class TInterface>
std::shared_ptr<TInterface> NewKeptComponent(const std::string& name) {
  engine::GameObject& object = engine::GameObject::Create(name);
  engine::DontDestroyOnLoad(object);
  TComponent& component = object.AddComponent<TComponent>();
  // The aliasing constructor with an empty owner gives a non-null pointer that owns nothing: its
  // use_count() is 0, and dropping the last copy doesn't delete the component.
  return std::shared_ptr<TInterface>(std::shared_ptr<TInterface>(), &component);
}

}  // namespace

void UtilsInstaller::InstallBindings() {
  Container()
      .Bind<IRoutineProvider>()
      .FromMethod([] { return NewKeptComponent<RoutineProvider, IRoutineProvider>("RoutineProvider"); })
      .AsSingle();
  Container()
      .Bind<IApplicationEventsTracker>()
      .FromMethod([] {
        return NewKeptComponent<ApplicationEventsTracker, IApplicationEventsTracker>("ApplicationEventsTracker");
      })
      .AsSingle();
  // The result is dereferenced straight away, so the registry must already be bound when this
  // installer runs.
  engine::ComponentRegistry& components = *Container().Resolve<engine::ComponentRegistry>();
  UtilsComponentTypes::Register(components);
  Tools::ToolsComponentTypes::Register(components);
}

}  // namespace Corvath::Utils

MORDANE_AUTO_INSTALLED_MODULE(Corvath::Utils::UtilsInstaller, 300)
