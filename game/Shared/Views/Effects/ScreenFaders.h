#pragma once

#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Image.h"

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

  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }
  void SetImage(engine::Image* image) { image_ = engine::MakeWeak(image); }
  void SetTiming(const Timing& timing) { timing_ = timing; }
  const Timing& GetTiming() const { return timing_; }

  void Darken() { FadeTo(timing_.maxFadeAlpha, timing_.fadeInDuration); }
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
  engine::WeakRef<engine::Image> image_;
  Timing timing_;
  engine::Tween fade_;
  std::vector<engine::Subscription> subscriptions_;
};

// Darkens before every scene switch from a screen (the leaving buttons fire FadeIn and wait a second) and
// lightens once the next screen is ready. It lives in "Loader" for the rest of the run.
class FromHomeWindowFader final : public ScreenFader {
 protected:
  void Awake() override;
  void Subscribe(engine::SignalBus& bus, std::vector<engine::Subscription>& subscriptions) override;
  bool Unscaled() const override { return true; }
};

// Dims the level while its completion is under way: darkens in a second, lightens in 0.3 s.
class LevelCompletingFader final : public ScreenFader {
 public:
  LevelCompletingFader() { SetTiming({1, 0.3f, 0.85f, engine::Ease::Linear}); }

 protected:
  void Subscribe(engine::SignalBus& bus, std::vector<engine::Subscription>& subscriptions) override;
};

}  // namespace Game
