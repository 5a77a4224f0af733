#pragma once

#include "engine/math/Vector.h"
#include "engine/objects/Component.h"

namespace engine {

// Decides the scale factor of the canvas on the same object: constant, or fitted to the screen against a
// reference resolution (1080 x 1920 portrait unless set), matching the width (0), the height (1) or a
// blend in between on a logarithmic scale.
class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode Mode() const { return mode_; }
  void SetMode(ScaleMode mode);
  Vector2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 resolution);
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);
  // The factor in ConstantPixelSize mode.
  float ConstantScaleFactor() const { return constantScale_; }
  void SetConstantScaleFactor(float scale);

  float ScaleFactorFor(Vector2 screenSize) const;

 private:
  void RefreshCanvas();

  ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution_{1080, 1920};
  float match_ = 0;
  float constantScale_ = 1;
};

}  // namespace engine
