#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (by name; the renderer resolves it from the sprite sheet, no sprite means a plain colour box)
// drawn in its rectangle whole, nine-sliced, tiled or partly filled.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // Fill origin: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 the corner 0 bottom-left,
  // 1 top-left, 2 top-right, 3 bottom-right; Radial180 and Radial360 the edge 0 bottom, 1 left, 2 top,
  // 3 right. The fill grows from there by `fillAmount` (clockwise or not for the radial ones).

  const std::string& Sprite() const { return sprite_; }
  void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
  Type GetType() const { return type_; }
  void SetType(Type type) { type_ = type; }
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  int FillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  bool FillCenter() const { return fillCenter_; }
  void SetFillCenter(bool fill) { fillCenter_ = fill; }
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
  // Scales the sliced borders (a larger value makes them thinner on screen).
  float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  void SetPixelsPerUnitMultiplier(float multiplier);

 private:
  std::string sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
  bool fillCenter_ = true;
  bool preserveAspect_ = false;
  float pixelsPerUnitMultiplier_ = 1;
};

}  // namespace engine
