/*
 * Sizes a carousel page's body to the screen's aspect at the design height, then scales it to the
 * canvas. FitToScreen gathers the measurements and Fit applies them.
 */
#include "game/Shared/Views/Carousel/CarouselWindow.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace Game {

engine::Vector2 CarouselWindow::FittedResolution(engine::Vector2 defaultResolution, engine::Vector2 screen) {
  // A screen without height has no aspect, and dividing by it would be meaningless, so the design
  // size is kept.
  if (screen.y <= 0) return defaultResolution;
  return {defaultResolution.y * screen.x / screen.y, defaultResolution.y};
}

void CarouselWindow::Fit(engine::Vector2 screen, float canvasHeight) {
  currentResolution_ = FittedResolution(defaultResolution_, screen);
  bodyScale_ = canvasHeight > 0 && defaultResolution_.y > 0 ? canvasHeight / defaultResolution_.y : 1;
  // Resolution and scale are already stored, so WidthInCanvas works even without a body.
  engine::RectTransform* body = windowBody_.Get();
  if (body == nullptr) return;
  body->SetSizeDelta(currentResolution_);
  body->SetLocalScale({bodyScale_, bodyScale_, 1});
}

void CarouselWindow::FitToScreen() {
  engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
  const engine::Vector2 screen = engine::Screen::Size();
  float canvasHeight = screen.y;
  if (canvas != nullptr) {
    const float scale = canvas->RootCanvas().ScaleFactor();
    if (scale > 0) canvasHeight = screen.y / scale;
  }
  Fit(screen, canvasHeight);
}

}  // namespace Game
