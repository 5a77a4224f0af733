#pragma once

#include <memory>

#include "game/ShapesGame/Camera/MordaneLevelScreenBoundaries.h"
#include "game/ShapesGame/Settings/AnimationsSettingsData.h"

namespace Game::Shapes {

class MordaneLevel;

// The board listing scripts drive the level by: per piece its name, state, the screen point of its first
// cube and the screen point where a drag must end to land it in its solved place (finger offsets, the
// cubes root's lowering and the top-of-screen band applied). Logged once the tray is laid out and shifted,
// and after each re-layout.
class BoardListing {
 public:
  void Inject(std::shared_ptr<AnimationsSettingsData> settings, std::shared_ptr<MordaneLevelScreenBoundaries> screen) {
    settings_ = std::move(settings);
    screen_ = std::move(screen);
  }

  void Log(const MordaneLevel& level) const;

 private:
  std::shared_ptr<AnimationsSettingsData> settings_;
  std::shared_ptr<MordaneLevelScreenBoundaries> screen_;
};

}  // namespace Game::Shapes
