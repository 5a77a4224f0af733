#pragma once

#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Image.h"
#include "game/Shared/Sounds/MordaneGameSounds.h"

namespace Game {

// A full-screen image that darkens to `maxFadeAlpha` and lightens to 0 on its signals. Each fade starts
// from the alpha the screen has: a fade still running is stopped where it is, so two tweens never fight
// over the image.
class ScreenFader : public engine::Component {
 public:
  struct Timing {
    float fadeInDuration = 1;
    float fadeOutDuration = 1;
    float maxFadeAlpha = 0.85f;
    engine::Ease fadeEase = engine::Ease::Linear;
  };

  // Without the game's sounds the fader darkens in silence.
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::vector<std::shared_ptr<MordaneGameSounds>> sounds) {
    signalBus_ = std::move(signalBus);
    sounds_ = sounds.empty() ? nullptr : sounds.front();
  }
  void SetImage(engine::Image* image) { image_ = engine::MakeWeak(image); }
  void SetTiming(const Timing& timing) { timing_ = timing; }
  const Timing& GetTiming() const { return timing_; }

  void Darken();
  void Lighten() { FadeTo(0, timing_.fadeOutDuration); }
  float Alpha() const;

 protected:
  // Subscribed as it wakes: the signals that lift it may come in the frame it is made.
  void Awake() override;
  void OnDestroy() override;
  // Subscribes Darken and Lighten to the subclass's signals.
  virtual void Subscribe(engine::SignalBus& bus, std::vector<engine::Subscription>& subscriptions) = 0;
  // Real-time fades go on while the game is paused.
  virtual bool Unscaled() const { return false; }
  // Whether darkening plays the fader's sound.
  virtual bool Sounded() const { return false; }

  template <class T>
  void DarkenOn(engine::SignalBus& bus, std::vector<engine::Subscription>& subscriptions) {
    subscriptions.push_back(bus.Subscribe<T>([this] { Darken(); }));
  }
  template <class T>
  void LightenOn(engine::SignalBus& bus, std::vector<engine::Subscription>& subscriptions) {
    subscriptions.push_back(bus.Subscribe<T>([this] { Lighten(); }));
  }

 private:
  void FadeTo(float alpha, float duration);

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<MordaneGameSounds> sounds_;
  engine::WeakRef<engine::Image> image_;
  Timing timing_;
  engine::Tween fade_;
  std::vector<engine::Subscription> subscriptions_;
};

// Darkens before every scene switch from a screen (the leaving buttons fire FadeIn and wait a second) and
// lightens once the next screen is ready, with the fader's sound as it darkens. It lives in "Loader" for the
// rest of the run.
class FromHomeWindowFader final : public ScreenFader {
 protected:
  void Awake() override;
  void Subscribe(engine::SignalBus& bus, std::vector<engine::Subscription>& subscriptions) override;
  bool Unscaled() const override { return true; }
  bool Sounded() const override { return true; }
};

// Dims the level while its completion is under way: darkens in a second, lightens in 0.3 s.
class LevelCompletingFader final : public ScreenFader {
 public:
  LevelCompletingFader() { SetTiming({1, 0.3f, 0.85f, engine::Ease::Linear}); }

 protected:
  void Subscribe(engine::SignalBus& bus, std::vector<engine::Subscription>& subscriptions) override;
};

}  // namespace Game
