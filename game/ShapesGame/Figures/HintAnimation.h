#pragma once

#include <memory>
#include <vector>

#include "engine/di/Injection.h"
#include "engine/tweens/Sequence.h"
#include "game/ShapesGame/Settings/HintSettings.h"

namespace Game::Shapes {

class HintCube;

// The outline's endless fade between the settings' alpha bounds, drawn over the board.
class HintAnimation {
 public:
  static constexpr const char* alphaParameter = "_Alpha";

  using Inject = engine::Constructor<std::shared_ptr<HintAnimationSettings>>;
  explicit HintAnimation(std::shared_ptr<HintAnimationSettings> settings) : settings_(std::move(settings)) {}

  // Raises each cube's render queue by one as it builds the fade.
  engine::Sequence FadeAnimation(const std::vector<HintCube*>& cubes) const;
  // The alpha goes to the cube's own material, never the shared one: an outline shares its piece's
  // material, and fading that would fade the piece in the tray too. A sprite cube takes it as its colour.
  static void ChangeCubeAlpha(HintCube& cube, float alpha);

 private:
  std::shared_ptr<HintAnimationSettings> settings_;
};

}  // namespace Game::Shapes
