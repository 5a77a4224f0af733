#pragma once

namespace Game::Shapes {

// The tray geometry of one level area, in world units.
struct AreaSettingsData {
  float rowXOffset = 0;              // the part of the tray width left free
  float betweenFiguresDistance = 0;  // between neighbouring pieces in a row and between rows
};

}  // namespace Game::Shapes
