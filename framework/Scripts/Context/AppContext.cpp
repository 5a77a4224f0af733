/*
 * Builds the application container in one fixed pass when the context wakes: engine services,
 * signal bus, module search, verification, installation, then initialisation. Steps use what
 * earlier ones left in container_ and modules_, so their order matters. A static pointer records
 * the live context; Awake sets it, and both OnDestroy and the destructor clear it. A module that
 * throws while installing is logged and the loop goes on, whereas an exception from another step
 * leaves Awake.
 */
#include "framework/Scripts/Context/AppContext.h"

#include <memory>
#include <stdexcept>

#include "engine/core/Failures.h"
#include "engine/core/Log.h"
#include "engine/io/AsyncFileWriter.h"
#include "engine/io/DataFolder.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/resources/ResourceStore.h"
#include "engine/signals/SignalBus.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateStore.h"
#include "framework/Scripts/Context/ContextInstallersHolder.h"
#include "framework/Scripts/Modules/ModuleSearcher.h"
#include "framework/Scripts/Modules/ModulesVerifier.h"

namespace Corvath::Core {
namespace {

AppContext* current = nullptr;

// The host owns the engine services; the container only refers to them.
template <class T>
void BindHostOwned(engine::DiContainer& container, T& service) {
  // Aliasing an empty shared_ptr gives a pointer with no owner, so dropping the binding never
  // deletes the service.
  container.Bind<T>().FromInstance(std::shared_ptr<T>(std::shared_ptr<T>(), &service));
}

std::string JoinNames(const std::vector<std::shared_ptr<Modules::IModuleInstaller>>& modules) {
  std::string names;
  for (const auto& module : modules) {
    if (!names.empty()) names += ", ";
    names += module->Name();
  }
  return names;
}

}  // namespace

AppContext::AppContext(EngineServices services, std::vector<Modules::AutoInstalledModuleAttribute> registrations)
    : services_(services),
      registrations_(std::move(registrations)),
      container_(std::make_shared<engine::DiContainer>()) {}

AppContext::~AppContext() {
  // The comparison matters for a context that never became current, such as a second one refused
  // by Awake: its end must not clear the live one's pointer.
  if (current == this) current = nullptr;
}

AppContext* AppContext::Current() { return current; }

void AppContext::Awake() {
  if (current != nullptr && current != this) throw std::logic_error("an application context is already live");
  // Set before the installation, so that code run by a module can already reach this context
  // through Current().
  current = this;
  InstallBindings();
}

void AppContext::OnDestroy() {
  // Disposal comes first, while Current() still answers this context to services that are shutting
  // down.
  container_->DisposeAll();
  if (current == this) current = nullptr;
}

void AppContext::InstallBindings() {
  InstallEngineServices();
  InstallSignalBus();
  FindModules();
  VerifyModules();
  InstallModules();
  // Runs after the module loop, so initialisation sees the bindings of all modules that installed,
  // whatever their order.
  container_->InitializeAll();
}

void AppContext::InstallEngineServices() {
  engine::DiContainer& container = *container_;
  BindHostOwned(container, services_.Engine);
  BindHostOwned(container, services_.Resources);
  BindHostOwned(container, services_.Preferences);
  BindHostOwned(container, services_.Templates);
  BindHostOwned(container, services_.Components);
  BindHostOwned(container, services_.DataFolder);
  BindHostOwned(container, services_.FileWriter);
  BindHostOwned(container, services_.Sprites);
}

void AppContext::InstallSignalBus() {
  container_->Bind<engine::SignalBus>().FromInstance(std::make_shared<engine::SignalBus>());
}

void AppContext::FindModules() {
  modules_ = Modules::ModuleSearcher(registrations_).FindActiveModules();
  engine::Log::Info("<color=green>Active modules ordered by priority: " + JoinNames(modules_) + "</color>");
}

void AppContext::VerifyModules() {
  // Verification reads the run's services (the resource store with its overlay), bound just before.
  for (const auto& module : modules_) {
    // A module without an installer is passed over here; InstallModule reports it later.
    if (Installer* installer = module->ContextInstaller()) installer->AttachTo(*container_);
  }
  auto verifier = std::make_shared<Modules::ModulesVerifier>();
  verifier->Verify(modules_);
  verifier->PrintMessages(Modules::LogFormat::Engine);
  // Kept for the debug panel's validation view; its modules live as long as this context.
  container_->Bind<Modules::ModulesVerifier>().FromInstance(verifier);
}

void AppContext::InstallModules() {
  // The holder asks for the start steps as it is built, so ModuleInitializer() runs before the
  // module's InstallBindings and cannot rely on anything done there.
  container_->Bind<ContextInstallersHolder>().FromInstance(std::make_shared<ContextInstallersHolder>(modules_));
  for (const auto& module : modules_) InstallModule(*module);
}

void AppContext::InstallModule(Modules::IModuleInstaller& module) {
  try {
    Installer* installer = module.ContextInstaller();
    if (installer == nullptr) {
      // Thrown inside the try so that the handler below logs it like any other failed
      // installation.
      throw std::runtime_error("Context installer in " + module.Name() + " is null, not installing");
    }
    installer->InstallInto(*container_);
  } catch (...) {
    // Bindings the module made before it failed stay; what depends on the rest fails when it is used.
    engine::Log::Error("Error installing " + module.Name() + " module. Exception details:\r\n" +
                       engine::Failures::Describe(std::current_exception()));
  }
}

}  // namespace Corvath::Core
