/*
 * Installs the configuration system into the application container. InstallBindings gathers what
 * the system needs (stores, a remote client, a filled class registry, optional cache settings),
 * builds a ConfigsSystem from it, then binds the system's objects and the start-up steps. The
 * ConfigsSystem itself is a local that goes away; its shared pointers live on in the container and
 * in ConfigsStartup. The module check loads the same cache settings asset that the installation
 * reads.
 */
#include "framework/configs/ConfigsModuleInstaller.h"

#include "engine/core/BuildInfo.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Environment.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/resources/ResourceStore.h"
#include "engine/templates/TemplateStore.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/analytics/AnalyticsClientBindings.h"
#include "framework/configs/AutoConfigurableRegistry.h"
#include "framework/configs/CacheSettings.h"
#include "framework/configs/ConfigsStartup.h"
#include "framework/configs/ConfigsSystem.h"
#include "framework/configs/FirebaseRemoteConfigWrapper.h"
#include "framework/configs/ResourcesConfigs.h"
#include "platform/remoteconfig/RemoteConfigClient.h"
#include "platform/remoteconfig/RemoteConfigSettings.h"

namespace Corvath::Configs {
namespace {

// The module's start step does nothing: the start-up commands drive the fetching.
class Initializer final : public Core::Modules::IModuleInitializer {
 public:
  void Prepare() override {}
};

// A missing asset gives nullopt instead of an exception. Installation carries on with that, and
// the cache is then not the primary source; the module check reports the same nullopt as an error.
std::optional<CacheSettings> TryLoadCacheSettings(const engine::ResourceStore& resources) {
  if (!resources.Exists(CacheSettings::Path)) return std::nullopt;
  return resources.LoadSettings<CacheSettings>(CacheSettings::Path);
}

}  // namespace

std::shared_ptr<Core::Modules::IModuleInitializer> ConfigsModuleInstaller::ModuleInitializer() {
  return std::make_shared<Initializer>();
}

void ConfigsModuleInstaller::InstallBindings() {
  auto& container = Container();
  auto resources = container.Resolve<engine::ResourceStore>();
  auto remoteSettings = platform::RemoteConfigSettings::Load(*resources, engine::GetEnv);
  auto client = std::make_shared<platform::RemoteConfigClient>(std::move(remoteSettings));
  // The applied A/B-tested values are reported to the analytics service from the start-up, before consent.
  Analytics::BindAnalyticsServiceClient(container);

  // The registry outlives installation: the configuration objects are filled during start-up.
  auto registry = std::make_shared<AutoConfigurableRegistry>();
  // The classes must be registered before the ConfigsSystem below is constructed: its constructor
  // makes one object per registered class, once, so a later registration would get no object.
  ProgramConfigurables(*registry);
  container.Bind<AutoConfigurableRegistry>().FromInstance(registry);

  // The order of the providers matters only between equal priorities, where the first one wins.
  // The analytics lambda captures the container by reference, so the container must outlive every
  // call of it.
  const ConfigsSystem system({
      .providers = {std::make_shared<ResourcesConfigs>(resources),
                    std::make_shared<FirebaseConfigsServiceProvider>([client] { return client; })},
      .cacheSettings = TryLoadCacheSettings(*resources),
      .cacheFile = container.Resolve<engine::DataFolder>()->PathOf("cache.dat"),
      .preferences = container.Resolve<engine::PreferencesStore>().get(),
      .applicationVersion = std::string(engine::kApplicationVersion),
      .registry = registry.get(),
      .analyticsWrapper = std::make_shared<AnalyticsWrapper>(
          [&container] { return container.TryResolve<platform::analytics::IAnalyticsServiceClient>(); }),
  });
  system.BindInto(container);
  // The level checks load the area templates that the level records name.
  ConfigsStartup::Parts parts = system.StartupParts();
  // StartupParts() copies shared pointers, so the filler given its context here is the same one
  // that the second StartupParts() call hands to ConfigsStartup.
  parts.configTypeFiller->SetCheckContext({.templates = container.TryResolve<engine::TemplateStore>().get()});
  container.Bind<ConfigsStartup>().FromInstance(std::make_shared<ConfigsStartup>(system.StartupParts()));
}

std::vector<Core::Modules::ModuleVerificationResult> ConfigsModuleInstaller::FindModuleErrors() {
  try {
    // An absent asset and one whose loading throws end the same way: control falls through the
    // empty handler to the error below.
    if (TryLoadCacheSettings(*Container().Resolve<engine::ResourceStore>())) return {Core::Modules::ModuleVerificationResult::Valid()};
  } catch (const std::exception&) {
  }
  return {Core::Modules::ModuleVerificationResult::HasError(
      "Configs module needs its cache settings: add the settings asset \"" + std::string(CacheSettings::Path) + "\"")};
}

}  // namespace Corvath::Configs

MORDANE_AUTO_INSTALLED_MODULE(Corvath::Configs::ConfigsModuleInstaller, 100)
