/*
 * Wires the debug panel into the application's container and gives it three options of its own.
 * InstallBindings makes the bindings and registers the template types; the module initializer's
 * Prepare then adds the options to the router. The controllers link the two sides: an option's
 * callback passes its value to a controller, and the panel or button sets itself as that
 * controller's instance when it starts.
 */
#include "framework/debugpanel/DebugPanelInstaller.h"

#include "engine/loop/Time.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/Scripts/Flow/BinderExtensions.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/Shared/Debug/FrameworkDebugViewTypes.h"
#include "framework/debugpanel/DebugPanel.h"
#include "framework/debugpanel/DebugPanelFactory.h"
#include "framework/debugpanel/DebugPanelTemplateTypes.h"
#include "framework/debugpanel/Options/DebugOptions.h"
#include "framework/debugpanel/Validation/DebugModuleVerifier.h"

namespace Corvath::DebugPanel {
namespace {

// The values are stored as given; nothing here checks that the default lies between min and max.
std::shared_ptr<RuntimeOption> NewRuntimeOption(std::string name, float min, float max, float defaultValue,
                                                std::function<void(float)> onChange) {
  auto option = std::make_shared<RuntimeOption>();
  option->SetName(std::move(name));
  option->Min = min;
  option->Max = max;
  option->Default = defaultValue;
  option->OnValueChanged = std::move(onChange);
  return option;
}

// Declares the panel's own options: the time scale, the panel's transparency and the debug button's
// visibility.
class DebugPanelInitializer final : public Core::Modules::IModuleInitializer {
 public:
  void Inject(std::shared_ptr<DebugOptionsRouter> router, std::shared_ptr<DebugPanelAlphaController> alpha,
              std::shared_ptr<DebugButtonVisibilityController> visibility) {
    router_ = std::move(router);
    alpha_ = std::move(alpha);
    visibility_ = std::move(visibility);
  }
  // The call is made here, where `*this` has its concrete type, so the container is given the
  // class that declares Inject.
  void InjectMembers(engine::DiContainer& container) override { container.Inject(*this); }

  // Inject must have run first, because the router is used without a null check.
  void Prepare() override {
    router_->AddOption(
        NewRuntimeOption("Time Scale", 0.0f, 3.0f, 1.0f, [](float scale) { engine::Time::SetTimeScale(scale); }));
    // The callback holds its own shared pointer to the controller, so it stays usable after this
    // initializer is gone. The lower bound of 0.01 keeps the option's range above a fully
    // transparent 0.
    router_->AddOption(NewRuntimeOption("Panel alpha", 0.01f, 1.0f, 1.0f,
                                        [alpha = alpha_](float value) { alpha->SetNewAlpha(value); }));
    auto visible = std::make_shared<ToggleOption>();
    visible->SetName("Visible debug button");
    visible->Default = true;
    visible->OnValueChanged = [visibility = visibility_](bool value) { visibility->SetNewAlpha(value); };
    router_->AddOption(visible);
  }

 private:
  std::shared_ptr<DebugOptionsRouter> router_;
  std::shared_ptr<DebugPanelAlphaController> alpha_;
  std::shared_ptr<DebugButtonVisibilityController> visibility_;
};

}  // namespace

void DebugPanelInstaller::InstallBindings() {
  Container().Bind<RuntimeOptions>().AsSingle();
  Container().Bind<ToggleOptions>().AsSingle();
  Container().Bind<InvokableOptions>().AsSingle();
  // AsSingle makes the option callback and the panel share one controller; with separate ones a
  // changed alpha would not reach the panel.
  Container().Bind<DebugPanelAlphaController>().AsSingle();
  Container().Bind<DebugButtonVisibilityController>().AsSingle();
  Container().Bind<LastTabIndexProvider>().AsSingle();
  Container().Bind<IDebugPanelFactory>().To<DebugPanelFactoryProxy>().AsSingle();
  Commands::BinderExtensions::FromResourceSettings<DebugTabSettings>(Container());
  Container().Bind<DebugOptionsRouter>().AsSingle();
  Container()
      .BindInterfacesAndSelfTo<DebugModuleVerifier, IDebugModuleVerifier, engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  // The registry is resolved here and now, so it must be bound before this installer runs.
  engine::ComponentRegistry& registry = *Container().Resolve<engine::ComponentRegistry>();
  DebugPanelTemplateTypes::Register(registry);
  Tools::FrameworkDebugViewTypes::Register(registry);
}

std::shared_ptr<Core::Modules::IModuleInitializer> DebugPanelInstaller::ModuleInitializer() {
  return std::make_shared<DebugPanelInitializer>();
}

}  // namespace Corvath::DebugPanel

MORDANE_AUTO_INSTALLED_MODULE(Corvath::DebugPanel::DebugPanelInstaller, 270)
