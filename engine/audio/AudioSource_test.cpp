/*
 * Runs sources against a test engine and checks both their reported state and the voices left in
 * the mixer. The fixture uses the silent backend, where voices move only with the engine's frames,
 * so the timings are repeatable. The last test swaps in a backend that mixes a small buffer each
 * frame and so measures the level actually produced.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"

namespace engine {
namespace {

// Half a second of full-scale sound at 1 kHz.
std::shared_ptr<const AudioClip> HalfSecond() {
  // 500 mono frames at 1000 Hz last 0.5 s.
  return std::make_shared<const AudioClip>("tone", 1000, 1, std::vector<float>(500, 1.0f));
}

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    source = &GameObject::Create("Speaker").AddComponent<AudioSource>();
    // Without this the first frame would start the clip on its own and disturb the timings.
    source->SetPlayOnAwake(false);
    source->SetClip(HalfSecond());
  }

  // Declared before the audio system, so it is built first and destroyed last; the audio system
  // removes its frame hook from the engine when destroyed.
  testing::TestEngine engine;
  AudioSystem audio{engine.Get(), std::make_unique<SilentAudioBackend>()};
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOnUnscaledTime) {
  // Scaled time stands still, so any progress must come from unscaled time.
  engine.Get().SetTimeScale(0);
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  engine.Seconds(0.45);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.45f, 0.02f);
  engine.Seconds(0.1);
  EXPECT_FALSE(source->IsPlaying());
  // The voice ran out at 0.5 s of the 0.55 s elapsed, and the frame that ends a voice also drops
  // it.
  EXPECT_EQ(audio.Voices().VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, DelayedLoopingPausedAndStoppedPlay) {
  source->PlayDelayed(0.25f);
  engine.Seconds(0.2);
  EXPECT_TRUE(source->IsPlaying());  // still waiting
  EXPECT_EQ(source->Time(), 0);
  // At 0.7 s the clip is still sounding, since delay and length add up to 0.75 s; the next 0.1 s
  // passes that.
  engine.Seconds(0.5);
  EXPECT_TRUE(source->IsPlaying());
  engine.Seconds(0.1);
  EXPECT_FALSE(source->IsPlaying());

  source->SetLoop(true);
  source->Play();
  // Long enough for four full passes of the clip.
  engine.Seconds(2.1);
  EXPECT_TRUE(source->IsPlaying());
  source->Pause();
  const float pausedAt = source->Time();
  engine.Seconds(0.3);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Time(), pausedAt);
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());

  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  // Stopping only flags the voice, so it takes a frame for the mixer to let go of it.
  engine.Frame();
  EXPECT_EQ(audio.Voices().VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlaysOnAwakeAndStopsWhenItsObjectIsDeactivated) {
  auto& music = GameObject::Create("Music").AddComponent<AudioSource>();
  music.SetClip(HalfSecond());
  music.SetLoop(true);
  EXPECT_FALSE(music.IsPlaying());
  engine.Frame();
  EXPECT_TRUE(music.IsPlaying());
  music.PlayOneShot(HalfSecond());
  // The looping clip and the one-shot are separate voices.
  EXPECT_EQ(audio.Voices().VoiceCount(), 2u);

  music.GetGameObject().SetActive(false);
  EXPECT_FALSE(music.IsPlaying());
  engine.Frame();
  EXPECT_EQ(audio.Voices().VoiceCount(), 0u);
}

// Mixes one buffer per frame, to hear what the frame's voices add up to.
class ListeningBackend final : public IAudioBackend {
 public:
  bool Start(VoiceMixer&) override { return true; }
  void Stop() override {}
  void Tick(VoiceMixer& mixer, double) override {
    // Mixing adds to the buffer, so it starts from zeros. One channel at the clip's own rate reads
    // the full-scale samples unchanged, leaving only the gains in the result.
    std::vector<float> buffer(4, 0);
    mixer.Mix(buffer, 1, 1000);
    heard = buffer.back();
  }
  float heard = 0;
};

TEST(AudioSourceMixingTest, VolumeAndMixerLevelsScaleWhatIsHeard) {
  testing::TestEngine engine;
  auto backend = std::make_unique<ListeningBackend>();
  // Taken before ownership moves; the object stays alive inside the audio system.
  ListeningBackend& listener = *backend;
  AudioSystem audio(engine.Get(), std::move(backend));
  auto mixer = std::make_shared<AudioMixer>();
  mixer->AddGroup("Sound", -6.0206f);
  mixer->ExposeVolume("sound", "Sound");

  auto& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
  source.SetPlayOnAwake(false);
  source.SetClip(HalfSecond());
  source.SetOutput(mixer->FindGroup("Sound"));
  source.SetVolume(0.5f);
  source.Play();
  source.PlayOneShot(HalfSecond(), 0.5f);
  engine.Frame();  // gains are taken when a voice starts
  // The clip gives 0.5 volume * 0.5 group = 0.25, and the one-shot's own 0.5 halves that to 0.125.
  EXPECT_NEAR(listener.heard, 0.25f + 0.125f, 1e-3f);

  mixer->SetFloat("sound", -80);
  engine.Frame();  // and refreshed every frame
  // A frame mixes before it refreshes gains, so a new level is heard one frame later.
  engine.Frame();
  EXPECT_EQ(listener.heard, 0);
  mixer->ClearFloat("sound");
  source.SetVolume(1);
  engine.Frame();
  engine.Frame();
  EXPECT_NEAR(listener.heard, 0.5f + 0.25f, 1e-3f);
}

}  // namespace
}  // namespace engine
