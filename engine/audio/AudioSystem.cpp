/*
 * Publishes the newest audio system through one pointer and drives it from a begin-frame hook.
 * Each instance restores its predecessor on destruction, so nested ones must end in reverse order.
 */
#include "engine/audio/AudioSystem.h"

#include <utility>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

AudioSystem* currentAudio = nullptr;

}  // namespace

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<IAudioBackend> backend)
    : engine_(engine), backend_(std::move(backend)), previous_(std::exchange(currentAudio, this)) {
  if (!backend_ || !backend_->Start(voices_)) {
    Logger("Audio").Info("playing silently");
    backend_ = std::make_unique<SilentAudioBackend>();
    backend_->Start(voices_);
  }
  hook_ = engine_.AddFrameHook(FramePhase::BeginFrame, [this] { Tick(engine_.GetTime().unscaledDeltaTime); });
}

AudioSystem::~AudioSystem() {
  // The hook captures this object, so it goes before anything is shut down.
  engine_.RemoveFrameHook(hook_);
  backend_->Stop();
  currentAudio = previous_;
}

AudioSystem* AudioSystem::CurrentOrNull() { return currentAudio; }

void AudioSystem::Tick(double unscaledSeconds) {
  // Ticking first lets a voice that ends in this frame be dropped by the refresh below.
  backend_->Tick(voices_, unscaledSeconds);
  voices_.Refresh();
}

}  // namespace engine
