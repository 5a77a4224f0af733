#pragma once

#include <functional>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Routine.h"
#include "engine/ui/Text.h"

namespace Game::Flow {

// The splash screen's view, a scene component of "Loader".
class SplashView : public engine::Component {
 public:
  virtual void Init() = 0;
  virtual void Show(std::function<void()> onComplete, float duration) = 0;
  virtual void Remove(std::function<void()> onComplete, float duration) = 0;
};

// The animated dots of the splash's loading text: each time it is enabled the label's text becomes the
// base and shows no, one, ... `maxDotsCount` dots in turn, one step every `animationDelay` seconds of game
// time; the missing dots are drawn transparent so that the label keeps its width.
class LoadingTextAnimation final : public engine::Component {
 public:
  static constexpr const char* kInvisibleDot = "<color=#00000000>.</color>";

  void SetLoadingText(engine::Text* text) { loadingText_ = engine::MakeWeak(text); }
  void SetTiming(float animationDelay, int maxDotsCount) {
    animationDelay_ = animationDelay;
    maxDotsCount_ = maxDotsCount;
  }
  // The base text with `visible` dots and invisible ones up to `maxDots`.
  static std::string Frame(const std::string& baseText, int visible, int maxDots);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine Animate();

  engine::WeakRef<engine::Text> loadingText_;
  float animationDelay_ = 0.5f;
  int maxDotsCount_ = 2;
  std::string baseText_;
};

// Shows and hides its object at once; neither calls back nor uses the duration.
class SimpleSplash final : public SplashView {
 public:
  void Init() override {}
  void Show(std::function<void()>, float) override { GetGameObject().SetActive(true); }
  void Remove(std::function<void()>, float) override { GetGameObject().SetActive(false); }
};

class ISplash {
 public:
  virtual ~ISplash() = default;
  // The splash view's object; null before Init or once it is gone.
  virtual engine::GameObject* View() const = 0;
  virtual void Init() = 0;
  virtual void Show(std::function<void()> onComplete, float duration) = 0;
  virtual void Remove(std::function<void()> onComplete, float duration) = 0;
};

// Drives the first splash view of the loaded scenes.
class Splash final : public ISplash {
 public:
  engine::GameObject* View() const override;
  // Finds the view and initialises it; fails when there is none.
  void Init() override;
  void Show(std::function<void()> onComplete, float duration) override;
  void Remove(std::function<void()> onComplete, float duration) override;
  void Show(float duration) { Show([] {}, duration); }
  void Remove(float duration) { Remove([] {}, duration); }

 private:
  SplashView& RequireView() const;

  engine::WeakRef<SplashView> view_;
};

}  // namespace Game::Flow
