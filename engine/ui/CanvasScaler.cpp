/*
 * Works out the canvas scale from the screen size, and has the canvas on the same object refit
 * itself after a setting changes.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::SetMode(ScaleMode mode) {
  mode_ = mode;
  RefreshCanvas();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  referenceResolution_ = resolution;
  RefreshCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  match_ = std::clamp(match, 0.0f, 1.0f);
  RefreshCanvas();
}

void CanvasScaler::SetConstantScaleFactor(float scale) {
  // Kept above zero because Canvas::Refresh divides the screen size by the factor.
  constantScale_ = std::max(0.0001f, scale);
  RefreshCanvas();
}

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
  if (mode_ == ScaleMode::ConstantPixelSize) return constantScale_;
  // Without a positive reference the ratios below have no usable logarithm.
  if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1;
  // Blending logarithms keeps the same proportional effect whichever way the screen differs.
  const float logWidth = std::log2(screenSize.x / referenceResolution_.x);
  const float logHeight = std::log2(screenSize.y / referenceResolution_.y);
  // With a 1080 x 1920 reference and a 2160 x 1920 screen the logarithms are 1 and 0: match 0
  // gives 2, match 1 gives 1, and 0.5 gives about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

void CanvasScaler::RefreshCanvas() {
  if (auto* canvas = GetComponent<Canvas>()) canvas->Refresh();
}

}  // namespace engine
