#pragma once

#include "engine/core/Lifetime.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace Game {

enum class CarouselWindowType { Challenges = 0, Main = 1, JigsawGallery = 2, DailyEvents = 3, Championships = 4 };

// One full-screen page of the home carousel. When it wakes its body takes the design height and the width
// of the screen's aspect at that height; the body is then scaled so that this design height is the height
// of its canvas, so the page fills the screen whatever the canvas scaler made of the screen.
class CarouselWindow final : public engine::Component {
 public:
  static constexpr engine::Vector2 kDefaultResolution{1242, 2688};

  void SetDefaultResolution(engine::Vector2 resolution) { defaultResolution_ = resolution; }
  void SetType(CarouselWindowType type) { type_ = type; }
  void SetWindowBody(engine::RectTransform* body) { windowBody_ = engine::MakeWeak(body); }
  CarouselWindowType Type() const { return type_; }
  engine::Vector2 CurrentResolution() const { return currentResolution_; }
  engine::UiEvent<>& OnActivate() { return onActivate_; }
  engine::UiEvent<>& OnDeactivate() { return onDeactivate_; }

  // The page size for a screen: the design height, and the width of the screen's aspect at that height.
  static engine::Vector2 FittedResolution(engine::Vector2 defaultResolution, engine::Vector2 screen);
  // Fits the body to `screen` pixels in a canvas `canvasHeight` units high.
  void Fit(engine::Vector2 screen, float canvasHeight);
  // Fits the body to the screen in the page's root canvas (done when it wakes; the carousel may ask first).
  void FitToScreen();
  // The page's width in its canvas' units once fitted.
  float WidthInCanvas() const { return currentResolution_.x * bodyScale_; }

 protected:
  void Awake() override { FitToScreen(); }

 private:
  engine::Vector2 defaultResolution_ = kDefaultResolution;
  CarouselWindowType type_ = CarouselWindowType::Main;
  engine::Vector2 currentResolution_ = kDefaultResolution;
  float bodyScale_ = 1;
  engine::WeakRef<engine::RectTransform> windowBody_;
  engine::UiEvent<> onActivate_;
  engine::UiEvent<> onDeactivate_;
};

// The content of a page that hears when its page becomes active or stops being it.
class CarouselScreen : public engine::Component {
 public:
  virtual void OnActivate() = 0;
  virtual void OnDeactivate() = 0;
};

}  // namespace Game
