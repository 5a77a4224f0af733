#pragma once

#include <functional>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"

namespace Game::Flow {

// The splash screen's view, a scene component of "Loader".
class SplashView : public engine::Component {
 public:
  virtual void Init() = 0;
  virtual void Show(std::function<void()> onComplete, float duration) = 0;
  virtual void Remove(std::function<void()> onComplete, float duration) = 0;
};

// Marks the splash's loading-text animation among the children of its view.
class LoadingTextAnimation final : public engine::Component {};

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
