/*
 * Wires sound and haptics into the container: the services, the view, the settings asset and the
 * signal. The view is built from a template when it is first resolved, and the settings come from
 * the resource store with their clips loaded. Single bindings make the users of a service share
 * one instance.
 */
#include "framework/sound/SoundModule.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/templates/TemplateStore.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/sound/SettingsChanged.h"
#include "framework/sound/SoundComponents.h"
#include "framework/sound/SoundSettings.h"
#include "framework/sound/Sounds.h"
#include "framework/sound/Vibrations.h"
#include "platform/haptics/LoggingHaptics.h"

namespace Corvath::Sound {
namespace {

class SoundInitializer final : public Core::Modules::IModuleInitializer {
 public:
  void Prepare() override {}
};

// The world owns the view; the container only refers to it.
std::shared_ptr<SoundsView> NewSoundsView(engine::DiContainer& container) {
  engine::GameObject& root = container.Resolve<engine::TemplateStore>()->Instantiate(SoundModule::kTemplate);
  // Kept across scene loads, because the pointer returned below would dangle if the object went
  // away.
  engine::DontDestroyOnLoad(root);
  SoundsView* view = root.GetComponent<SoundsView>();
  // Stops here with the cause named, rather than at a later use of a null view.
  if (view == nullptr) throw engine::TemplateError("Template 'Sounds': no SoundsView at its root");
  // Aliasing an empty pointer leaves no owner, so dropping the last copy does not delete the view.
  return std::shared_ptr<SoundsView>(std::shared_ptr<SoundsView>(), view);
}

std::shared_ptr<SoundSettings> LoadSoundSettings(engine::DiContainer& container) {
  return LoadSoundSettingsAsset<SoundSettings>(*container.Resolve<engine::ResourceStore>());
}

}  // namespace

void SoundModule::InstallBindings() {
  // Component types come first: instantiating the template in NewSoundsView needs SoundsView to be
  // registered by name.
  RegisterSoundComponents(*Container().Resolve<engine::ComponentRegistry>());
  Container().Bind<platform::IHaptics>().To<platform::LoggingHaptics>().AsSingle();
  Container().BindInterfacesTo<Vibrations, IVibrations>().AsSingle();
  // Non-lazy: it takes the mixer and the music player when the container starts, before the facade makes
  // the switches.
  Container().BindInterfacesTo<Sounds, ISounds>().AsSingle().NonLazy();
  Container().Bind<SoundsView>().FromMethod(NewSoundsView).AsSingle();
  Container().Bind<SoundSettings>().FromMethod(LoadSoundSettings).AsSingle().NonLazy();
  DeclareSignal<SettingsChanged>();
}

std::shared_ptr<Core::Modules::IModuleInitializer> SoundModule::ModuleInitializer() {
  return std::make_shared<SoundInitializer>();
}

}  // namespace Corvath::Sound

MORDANE_AUTO_INSTALLED_MODULE(Corvath::Sound::SoundModule, 330)
