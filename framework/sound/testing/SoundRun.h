/*
 * Assembles a working sound stack for tests and tears it down so that its preferences reach the
 * file. The constructor registers the components, instantiates the template, joins the services to
 * the facade and initializes both; the destructor clears the world and then saves. A second run
 * over the same file therefore starts from what the first one stored.
 */
#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/io/AsyncFileWriter.h"
#include "engine/loop/testing/TestEngine.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/resources/ResourceStore.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateStore.h"
#include "framework/sound/GameSounds.h"
#include "framework/sound/SoundComponents.h"
#include "framework/sound/SoundObject.h"
#include "framework/sound/Sounds.h"
#include "framework/sound/SoundsView.h"
#include "framework/sound/Vibrations.h"
#include "platform/haptics/LoggingHaptics.h"

namespace Corvath::Sound::testing {

// One run of a sound facade over the packaged "Sounds" template, the silent audio backend and logged
// haptics, with preferences in a file that outlives the run.
template <class TFacade = GameSounds, class TSettings = SoundSettings>
class SoundRun {
 public:
  SoundRun(const std::filesystem::path& prefsFile, TSettings settings)
      : preferences_(prefsFile, writer_),
        scope_(preferences_),
        templates_(resources_, registry_),
        audio_(engine_.Get(), std::make_unique<engine::SilentAudioBackend>()) {
    // Must precede Instantiate, which builds the template's components from the types in this
    // registry.
    RegisterSoundComponents(registry_);
    view_ = templates_.Instantiate("Sounds").GetComponent<SoundsView>();
    // Both pointers alias an empty owner, so they never delete: the view belongs to the engine's
    // world and the template store is a member of this object.
    sounds_ = std::make_shared<Sounds>(
        std::shared_ptr<SoundsView>(std::shared_ptr<SoundsView>(), view_),
        std::shared_ptr<engine::TemplateStore>(std::shared_ptr<engine::TemplateStore>(), &templates_));
    vibrations_ = std::make_shared<Vibrations>(std::make_shared<platform::LoggingHaptics>());
    // Loads into the local copy before the facade is given its own copy of these settings.
    settings.LoadClips(resources_);
    facade_ = std::make_shared<TFacade>(sounds_, vibrations_, std::make_shared<TSettings>(settings));
    // Sounds takes its mixer and music player here, so it is ready before the facade starts.
    sounds_->Initialize();
    facade_->Initialize();
  }
  ~SoundRun() {
    // The world goes first, while the services its objects may use still exist and preferences
    // changed during destruction can still be saved. Flush comes last because saving goes through
    // the asynchronous writer.
    engine_.GetWorld().Clear();
    preferences_.SaveIfDirty();
    preferences_.Flush();
  }
  SoundRun(const SoundRun&) = delete;
  SoundRun& operator=(const SoundRun&) = delete;

  // The mixer must expose the parameter, as the result is dereferenced unchecked.
  float Level(const char* parameter) const { return *view_->Mixer()->GetFloat(parameter); }
  // With three children under the view, two are sounds.
  int PlayingSounds() const { return view_->GetTransform().ChildCount() - 1; }  // less the music player

  // Declaration order is construction order: the writer precedes the preferences, the resources
  // and registry precede the templates, and the engine precedes the audio.
  engine::testing::TestEngine engine_;
  engine::AsyncFileWriter writer_;
  engine::PreferencesStore preferences_;
  engine::Preferences::Scope scope_;
  engine::ResourceStore resources_{engine::ResourceStore::PackagedRoot()};
  engine::ComponentRegistry registry_;
  engine::TemplateStore templates_;
  engine::AudioSystem audio_;
  SoundsView* view_ = nullptr;
  std::shared_ptr<Sounds> sounds_;
  std::shared_ptr<Vibrations> vibrations_;
  std::shared_ptr<TFacade> facade_;
};

}  // namespace Corvath::Sound::testing
