/*
 * Wires the game flow into the dependency container. InstallBindings makes the flow's components
 * known to templates, declares the signals, binds the services and lastly ties the StartApp signal
 * to the chain of startup commands. Nothing is started here: the chain runs when StartApp is
 * fired, and the services marked NonLazy are made when the container starts.
 */
#include "framework/Game/Flow/GameFlowInstaller.h"

#include "engine/templates/TemplateInstantiator.h"
#include "engine/templates/TemplateNumber.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/Game/Flow/AppOpeningTimer.h"
#include "framework/Game/Flow/CustomCrashReporterController.h"
#include "framework/Game/Flow/Fader.h"
#include "framework/Game/Flow/GameStartedAwaiter.h"
#include "framework/Game/Flow/SceneController.h"
#include "framework/Game/Flow/SignalWrapper.h"
#include "framework/Game/Flow/Splash.h"
#include "framework/Game/Flow/StartupCommands.h"
#include "framework/Game/Flow/StartupSignals.h"
#include "framework/Game/Flow/StartupStep.h"
#include "framework/Game/Flow/SwitchSceneCommand.h"
#include "framework/Game/Flow/WaitFrameCommand.h"
#include "framework/Scripts/Context/StartApp.h"
#include "framework/Scripts/Context/StartModulesCommand.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "platform/crashreporting/CrashReporter.h"

namespace Game::Flow {
namespace {

// The module's start step does nothing.
class FlowInitializer final : public Corvath::Core::Modules::IModuleInitializer {
 public:
  void InjectMembers(engine::DiContainer&) override {}
  void Prepare() override {}
};

}  // namespace

std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> GameFlowInstaller::ModuleInitializer() {
  // The initializer holds no state, so a new one for each call is enough.
  return std::make_shared<FlowInitializer>();
}

void GameFlowInstaller::InstallBindings() {
  // The registry is resolved while bindings are still being installed, so it has to be bound
  // before this module's turn.
  engine::ComponentRegistry& registry = *Container().Resolve<engine::ComponentRegistry>();
  registry.Register<SimpleSplash>("SimpleSplash");
  registry.Register<LoadingTextAnimation>(
      "LoadingTextAnimation", [](LoadingTextAnimation& dots, const nlohmann::json& p, const engine::TemplateContext& c) {
        // The text is optional, but a path that is given must lead to a Text component. Without
        // the property no text is set here.
        if (p.contains("loadingText")) dots.SetLoadingText(&c.RequireComponent<engine::Text>(p["loadingText"].get<std::string>()));
        // Properties the template leaves out fall back to a delay of 0.5 and a maximum of 2 dots.
        dots.SetTiming(p.value("animationDelay", 0.5f), engine::TemplateInt(p, "maxDotsCount", 2));
      });
  Fader::RegisterTemplateType(registry);
  DeclareSignals();
  BindServices();
  BindStartApp();
}

void GameFlowInstaller::DeclareSignals() const {
  // InitializeHome, PrepareHomeWindow and InitialiseAdMediators, declared in this method, are the
  // signals that the SignalWrapper steps of BindStartApp are built on.
  DeclareSignal<GameStarted>();
  DeclareSignal<ReloadGameCompletely>();
  DeclareSignal<GameIsReloading>();
  DeclareSignal<InitializeHome>();
  DeclareSignal<PerformWarmUp>();
  DeclareSignal<WarmUpPerformed>();
  DeclareSignal<PrepareHomeWindow>();
  DeclareSignal<AppOpeningDone>();
  DeclareSignal<InitializeIapStore>();
  // The ad layer declares it as well (declaring again is harmless); the sequence fires it either way.
  DeclareSignal<InitialiseAdMediators>();
}

void GameFlowInstaller::BindServices() const {
  engine::DiContainer& container = Container();
  // AsSingle gives everyone who asks for ISplash the same object. There is no NonLazy, so it is
  // made on first request.
  container.Bind<ISplash>().To<Splash>().AsSingle();
  // The container initialises (and disposes) what it makes; NonLazy makes these when it starts.
  container.Bind<GameStartedAwaiter>().AsSingle().NonLazy();
  container.Bind<ISceneController>().To<SceneController>().AsSingle();
  // The timer takes its start time in Initialize, so it has to exist from the container's start.
  // Made on first request, it would leave out all the time before that.
  container.BindInterfacesTo<AppOpeningTimer, IAppOpeningTimer>().AsSingle().NonLazy();
  // One shared reporter, so switching capture off in the controller below affects the object that
  // other users of ICrashReporter get too.
  container.Bind<platform::ICrashReporter>().To<platform::CrashReporter>().AsSingle();
  // All of its work begins with the subscription made in Initialize, so it cannot wait for someone
  // to request it.
  container.Bind<CustomCrashReporterController>().AsSingle().NonLazy();
}

void GameFlowInstaller::BindStartApp() const {
  // The order of the steps matters. InitSplashCommand comes first and RemoveSplashCommand waits
  // until the home steps and WaitFrameCommand are through, so the splash spans the work between
  // them. Config fetching is listed before the modules start and its result is applied after them.
  // StopAppOpeningTimer is last, so that the measured opening time includes every step before it.
  BindSignalToCommand<Corvath::Core::StartApp>()
      .To<Commands::StartupStep<Commands::InitSplashCommand>>()
      .To<Commands::StartupStep<Commands::InitConfigsFetchingCommand>>()
      .To<Commands::StartupStep<Commands::StartProcessingSavesCommand>>()
      .To<Commands::StartupStep<Corvath::Core::StartModulesCommand>>()
      .To<Commands::StartupStep<Commands::ApplyFetchedConfigsCommand>>()
      .To<Commands::StartupStep<Commands::WaitAndApplySaveCommand>>()
      .To<Commands::StartupStep<Commands::TryUnblockSavesCommand>>()
      .To<Commands::StartupStep<Commands::SignalWrapper<InitialiseAdMediators>>>()
      .To<Commands::StartupStep<Commands::SwitchToHomeCommand>>()
      .To<Commands::StartupStep<Commands::SignalWrapper<PrepareHomeWindow>>>()
      .To<Commands::StartupStep<Commands::SignalWrapper<InitializeHome>>>()
      .To<Commands::StartupStep<Commands::WaitFrameCommand>>()
      .To<Commands::StartupStep<Commands::RemoveSplashCommand>>()
      .To<Commands::StartupStep<Commands::StopAppOpeningTimer>>();
}

}  // namespace Game::Flow

// Stands outside the namespaces, so the installer is given by its full name.
MORDANE_AUTO_INSTALLED_MODULE(Game::Flow::GameFlowInstaller, 260)
