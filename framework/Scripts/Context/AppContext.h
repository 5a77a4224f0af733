#pragma once

#include <memory>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/objects/Component.h"
#include "framework/Scripts/Context/EngineServices.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"

namespace Corvath::Core {

// The application-wide container, as a component of the scene "Loader". When it wakes it binds the engine
// services and the signal bus, finds the modules meant for this build, verifies them (the report never stops
// start-up) and installs them in order; a module whose installation fails is logged and skipped. Then the
// container finishes installing: the bound sequences subscribe and the services initialise. It ticks the
// container's per-frame services and disposes the container when destroyed.
class AppContext final : public engine::Component {
 public:
  AppContext(EngineServices services, std::vector<Modules::AutoInstalledModuleAttribute> registrations);
  ~AppContext() override;

  // The live context; null when there is none. Scene components reach the application container through it.
  static AppContext* Current();
  engine::DiContainer& Container() { return *container_; }
  const std::vector<std::shared_ptr<Modules::IModuleInstaller>>& Modules() const { return modules_; }

 protected:
  void Awake() override;
  void Update() override { container_->Tick(); }
  void LateUpdate() override { container_->LateTick(); }
  void OnDestroy() override;

 private:
  void InstallBindings();
  void InstallEngineServices();
  void InstallSignalBus();
  void FindModules();
  void VerifyModules();
  void InstallModules();
  void InstallModule(Modules::IModuleInstaller& module);

  EngineServices services_;
  std::vector<Modules::AutoInstalledModuleAttribute> registrations_;
  std::shared_ptr<engine::DiContainer> container_;
  std::vector<std::shared_ptr<Modules::IModuleInstaller>> modules_;
};

}  // namespace Corvath::Core
