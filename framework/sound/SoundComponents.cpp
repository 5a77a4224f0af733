/*
 * Tells the template system how to build the sound components from JSON. RegisterSoundComponents
 * gives each type its template name, and types with properties also get a function that configures
 * the component. Properties left out mostly fall back to defaults, and the settings toggles
 * receive their services in the same step.
 */
#include "framework/sound/SoundComponents.h"

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/templates/TemplateInstantiator.h"
#include "framework/Scripts/Utils/TemplateProperties.h"
#include "framework/sound/SettingsToggle.h"
#include "framework/sound/SoundObject.h"
#include "framework/sound/SoundsView.h"
#include "framework/sound/TapSound.h"

namespace Corvath::Sound {
namespace {

using nlohmann::json;

// A source with no properties plays once, at volume 1 and pitch 1, and waits until it is told to
// start.
void ConfigureSource(engine::AudioSource& source, const json& properties, const engine::TemplateContext&) {
  source.SetVolume(properties.value("volume", 1.0f));
  source.SetPitch(properties.value("pitch", 1.0f));
  source.SetLoop(properties.value("loop", false));
  source.SetPlayOnAwake(properties.value("playOnAwake", false));
}

// {"mixer": {groups, exposed}, "audioSource": path of the music player, "musicGroup": "Music",
//  "soundGroup": "Sound", "soundTemplate": "Sounds/SoundObject"}
void ConfigureView(SoundsView& view, const json& properties, const engine::TemplateContext& context) {
  // The mixer is optional: Sounds skips its level changes when the view has none.
  if (properties.contains("mixer")) view.SetMixer(engine::AudioMixer::FromJson(properties["mixer"]));
  view.SetSoundTemplate(properties.value("soundTemplate", std::string()));
  view.SetSoundGroup(properties.value("soundGroup", std::string()));
  // The music player is optional too, since PlayTheme returns at once without a source. The music
  // group is read just when there is a player to route.
  if (properties.contains("audioSource")) {
    view.SetSource(&context.RequireComponent<engine::AudioSource>(properties["audioSource"].get<std::string>()),
                   properties.value("musicGroup", std::string()));
  }
}

// Shared by the settings toggles, which differ here in type and name. TToggle needs a public
// `inverted` and must be a type that InjectFromApplication accepts.
template <class TToggle>
void RegisterToggle(engine::ComponentRegistry& registry, std::string name) {
  registry.Register<TToggle>(std::move(name),
                             [](TToggle& toggle, const json& properties, const engine::TemplateContext&) {
                               // Set while the component is configured, because Start uses it to
                               // choose what to show. With "inverted": false, a toggle showing on
                               // means the feature is on.
                               toggle.inverted = properties.value("inverted", true);
                               // A switch built from a template needs its setting's service.
                               Corvath::Utils::TemplateProperties::InjectFromApplication(toggle);
                             });
}

}  // namespace

void RegisterSoundComponents(engine::ComponentRegistry& registry) {
  registry.Register<engine::AudioSource>("AudioSource", ConfigureSource);
  registry.Register<SoundsView>("SoundsView", ConfigureView);
  registry.Register<SoundObject>("SoundObject");
  registry.Register<TapSoundButton>("TapSoundButton");
  registry.Register<TapSoundToggle>("TapSoundToggle");
  registry.Register<PresetVibrationButton>(
      "PresetVibrationButton",
      [](PresetVibrationButton& button, const json& properties, const engine::TemplateContext&) {
        const auto preset = engine::ParseEnum<platform::HapticPreset>(properties.value("vibrationType", std::string()));
        // A missing or unknown name leaves the button's own vibrationType in place.
        if (preset) button.vibrationType = *preset;
      });
  RegisterToggle<SoundSettingsToggle>(registry, "SoundSettingsToggle");
  RegisterToggle<MusicSettingsToggle>(registry, "MusicSettingsToggle");
  RegisterToggle<VibroSettingsToggle>(registry, "VibroSettingsToggle");
}

}  // namespace Corvath::Sound
