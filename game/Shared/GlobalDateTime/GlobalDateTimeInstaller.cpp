/*
 * Wires the network time feature into the container: clocks and network clients first, then the
 * time sources built from settings, then the provider and its saver. The home signal is bound to a
 * command that makes the first time query, which starts the connection check and the fetch behind
 * it.
 */
#include "game/Shared/GlobalDateTime/GlobalDateTimeInstaller.h"

#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "framework/Game/Flow/StartupSignals.h"
#include "framework/Scripts/Flow/BinderExtensions.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "game/Shared/EmptyModuleInitializer.h"
#include "game/Shared/GlobalDateTime/GetGlobalDateTimeAtGameStartCommand.h"
#include "game/Shared/GlobalDateTime/GlobalDateTimeProvider.h"
#include "game/Shared/GlobalDateTime/GlobalDateTimeUpdated.h"

namespace Game {

namespace {

// Leaves an existing binding in place, so a part that another installer has already bound is
// reused and not bound twice.
template <class Contract, class Implementation>
void BindUnlessBound(engine::DiContainer& container) {
  if (!container.HasBinding<Contract>()) container.Bind<Contract>().template To<Implementation>().AsSingle();
}

}  // namespace

// The module has no start work of its own; that runs through the IInitializable bindings made in
// InstallBindings.
std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> GlobalDateTimeInstaller::ModuleInitializer() {
  return std::make_shared<EmptyModuleInitializer>();
}

void GlobalDateTimeInstaller::InstallBindings() {
  engine::Log::Info("[GlobalDateTimeInstaller]: Initialize.");
  engine::DiContainer& container = Container();
  DeclareSignal<GlobalDateTimeUpdated>().OptionalSubscriber();
  // The platform parts the version check and the notifications share.
  BindUnlessBound<platform::HttpClient, platform::HttpClient>(container);
  BindUnlessBound<platform::notifications::IDeviceClock, platform::notifications::SystemDeviceClock>(container);
  container.Bind<platform::TcpClient>().AsSingle();
  container.Bind<platform::IBootClock>().To<platform::BootClock>().AsSingle();
  // Settings are loaded and both clients resolved when the sources are built, not while the
  // bindings are being installed.
  container.Bind<TimeSources>()
      .FromMethod([](engine::DiContainer& owner) {
        const auto settings = owner.Resolve<engine::ResourceStore>()->LoadSettings<GlobalDateTimeSettings>(
            Corvath::Commands::BinderExtensions::SettingsAssetPath<GlobalDateTimeSettings>());
        return std::make_shared<TimeSources>(TimeSources::FromSettings(
            settings, owner.Resolve<platform::HttpClient>(), owner.Resolve<platform::TcpClient>()));
      })
      .AsSingle();
  // Must not wait for a first request: Initialize takes the clock readings from which all later
  // elapsed time is measured.
  container.BindInterfacesAndSelfTo<GlobalDateTimeProvider, IGlobalDateTimeProvider, engine::IInitializable>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<GlobalDateTimeSaver, Corvath::Saves::ISaveable, engine::IInitializable>().AsSingle().NonLazy();
  BindSignalToCommand<Flow::InitializeHome>().To<GetGlobalDateTimeAtGameStartCommand>();
}

}  // namespace Game

MORDANE_AUTO_INSTALLED_MODULE(Game::GlobalDateTimeInstaller, 50)
