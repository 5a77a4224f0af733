#pragma once

#include "engine/math/Rect.h"
#include "game/Shared/Configs/AdsCustomVisualConfig.h"

namespace Game::Ads::testing {

// Where the packaged ads sit on the current screen (engine::Screen), in pixels from the top-left, y down:
// the simulated first network's density and view placement, the packaged "ads_custom_visual" offsets and
// the panel rule of AdsBackgroundAdjuster, on a canvas of the given scale factor. For layout tests.
class AdLayoutOnScreen {
 public:
  AdLayoutOnScreen();

  float Density() const { return density_; }
  // The banner at the bottom centre, and the panel under it.
  engine::Rect BannerPanel(float canvasScale) const;
  struct Mrec {
    engine::Rect ad;
    engine::Rect panel;
  };
  // The medium rectangle placed by a bottom marker at `markerScreenY`, as the first mediator places it,
  // and its panel.
  Mrec MrecAt(float markerScreenY, float canvasScale) const;

 private:
  engine::Rect PanelOf(engine::Rect adDp, engine::Vector2 offsetDp, float canvasScale) const;

  float density_ = 1;
  AdsCustomVisualConfig visual_;
};

}  // namespace Game::Ads::testing
