#pragma once

#include "engine/tweens/Tween.h"

namespace Game {

// The jigsaw gallery's progress panel as the gallery's gift-box window sees it.
class IJigsawHudPanel {
 public:
  virtual ~IJigsawHudPanel() = default;
  virtual engine::Tween FadeOut() = 0;
};

// Where the window finds the panel of the gallery page, when one is up.
class IJigsawHudPanelSource {
 public:
  virtual ~IJigsawHudPanelSource() = default;
  virtual IJigsawHudPanel* Panel() const = 0;
};

}  // namespace Game
