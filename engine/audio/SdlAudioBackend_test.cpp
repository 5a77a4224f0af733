#include "engine/audio/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/VoiceMixer.h"

namespace engine {
namespace {

// The dummy driver runs SDL's real device thread and callback without sound hardware.
TEST(SdlAudioBackendTest, OpensFeedsAndClosesTheDevice) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  VoiceMixer mixer;
  auto voice =
      std::make_shared<AudioVoice>(std::make_shared<const AudioClip>("tone", 8000, 1, std::vector<float>(80, 0.5f)));
  voice->loop.store(true);
  mixer.Add(voice);

  SdlAudioBackend backend;
  ASSERT_TRUE(backend.Start(mixer));
  EXPECT_GT(backend.SampleRate(), 0);
  backend.Stop();
  backend.Stop();  // twice is harmless
  EXPECT_TRUE(backend.Start(mixer));
}

}  // namespace
}  // namespace engine
