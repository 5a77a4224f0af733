/*
 * Sets up device identification: binds the id, its creator and the platform bridge as single
 * instances and makes the indicator available to templates. The module's initializer resolves the
 * creator and has it create or load the id during Prepare.
 */
#include "framework/device/DeviceIdentificationInstaller.h"

#include "engine/prefs/PreferencesStore.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/device/DeviceIdIndicator.h"
#include "framework/device/ResettableDeviceId.h"
#include "platform/device/DeviceBridge.h"

namespace Corvath::Device {
namespace {

class Initializer final : public Core::Modules::IModuleInitializer {
 public:
  void InjectMembers(engine::DiContainer& container) override { creator_ = container.Resolve<IDeviceIdCreator>(); }
  // Relies on InjectMembers having run first, since creator_ is null until then.
  void Prepare() override { creator_->CreateOrLoad(); }

 private:
  std::shared_ptr<IDeviceIdCreator> creator_;
};

}  // namespace

std::shared_ptr<Core::Modules::IModuleInitializer> DeviceIdentificationInstaller::ModuleInitializer() {
  return std::make_shared<Initializer>();
}

void DeviceIdentificationInstaller::InstallBindings() {
  engine::DiContainer& container = Container();
  container.Bind<ResettableDeviceId>().AsSingle();
  container.Bind<IDeviceIdCreator>().To<DeviceIdCreator>().AsSingle();
  // A factory method is used because the bridge's constructor takes the store by reference, so the
  // store has to be resolved and dereferenced first.
  container.Bind<platform::IDeviceBridge>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<platform::DeviceBridge>(*c.Resolve<engine::PreferencesStore>());
      })
      .AsSingle();
  // Without a component registry in the container the bindings still stand, and just the template
  // type is left out.
  if (auto registry = container.TryResolve<engine::ComponentRegistry>()) DeviceIdIndicator::RegisterTemplateType(*registry);
}

}  // namespace Corvath::Device

MORDANE_AUTO_INSTALLED_MODULE(Corvath::Device::DeviceIdentificationInstaller, 40)
