/*
 * Binds the play input module's three services in the container and registers the installer with
 * the module system through the macro at the end. The initialiser it hands out has nothing to
 * prepare.
 */
#include "framework/Shared/Input/InputInstaller.h"

#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/Shared/Input/HotKeyDebug.h"
#include "framework/Shared/Input/InputProvider.h"
#include "framework/Shared/Input/Joystick.h"

namespace VelloricGames::Input {
namespace {

class InputInitializer final : public Corvath::Core::Modules::IModuleInitializer {
 public:
  void Prepare() override {}
};

}  // namespace

void InputInstaller::InstallBindings() {
  // Non-lazy: the container's start-up initialises them.
  Container().BindInterfacesTo<InputProvider, IInputProvider>().AsSingle().NonLazy();
  // Bound as itself too, so that callers can reach UpdateActions, which IHotKeyDebug does not
  // offer.
  Container().BindInterfacesAndSelfTo<HotKeyDebug, IHotKeyDebug>().AsSingle().NonLazy();
  Container().Bind<Joystick>().AsSingle().NonLazy();
}

std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> InputInstaller::ModuleInitializer() {
  return std::make_shared<InputInitializer>();
}

}  // namespace VelloricGames::Input

MORDANE_AUTO_INSTALLED_MODULE(VelloricGames::Input::InputInstaller, 280)
