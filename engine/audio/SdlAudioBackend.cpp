/*
 * Opens an SDL device and lets SDL's audio thread pull sound through the static callback, which
 * zeroes the buffer, mixes the voices into it and limits the result. The main thread only starts
 * and stops the device.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <span>

#include "engine/audio/VoiceMixer.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

const Logger kLog("Audio");

}  // namespace

SdlAudioBackend::SdlAudioBackend(int sampleRate, int bufferFrames)
    : sampleRate_(sampleRate), bufferFrames_(bufferFrames) {}

SdlAudioBackend::~SdlAudioBackend() { Stop(); }

bool SdlAudioBackend::Start(VoiceMixer& mixer) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    kLog.Warning(std::string("no audio output: ") + SDL_GetError());
    return false;
  }
  mixer_ = &mixer;
  SDL_AudioSpec wanted{};
  wanted.freq = sampleRate_;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = static_cast<Uint8>(channels_);
  wanted.samples = static_cast<Uint16>(bufferFrames_);
  wanted.callback = &SdlAudioBackend::Fill;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  // Only the frequency may differ from the request, so the callback can rely on float samples and
  // the requested channel count.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    kLog.Warning(std::string("no audio output: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Mixing must use the rate actually obtained, or clips would play at the wrong speed. It is
  // stored before unpausing, as the callback reads it.
  sampleRate_ = obtained.freq;
  // SDL opens devices paused.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioBackend::Stop() {
  // A zero device means nothing is open, which also keeps the subsystem calls balanced.
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);  // waits for a running callback
  device_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Fill(void* self, std::uint8_t* stream, int length) {
  auto& backend = *static_cast<SdlAudioBackend*>(self);
  // The mixer adds to what is there, so leftover data would be heard.
  std::memset(stream, 0, static_cast<std::size_t>(length));
  std::span<float> out(reinterpret_cast<float*>(stream), static_cast<std::size_t>(length) / sizeof(float));
  backend.mixer_->Mix(out, backend.channels_, backend.sampleRate_);
  // Voices can sum past full scale: 0.8 + 0.8 = 1.6 becomes 1.
  for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace engine
