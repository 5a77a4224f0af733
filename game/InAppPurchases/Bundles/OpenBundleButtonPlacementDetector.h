#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/world/Bounds.h"
#include "framework/Scripts/Context/Provider.h"
#include "game/InAppPurchases/Bundles/BundleSettings.h"
#include "game/Shared/LevelFlow/CornerPlacement.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"

namespace engine {
class Camera;
}

namespace Game {
class MainCanvasProvider;
class VantrelLevel;
namespace Shapes {
class MordaneLevel;
}
}  // namespace Game

namespace Game::InAppPurchases {

// A level's outermost point towards one screen corner, in the world, before it is projected.
struct WorldCornerPoint {
  Game::Corner Corner = Game::Corner::UpperLeft;
  engine::Vector3 Point{};
};

// The corners of a sort level from its bottles' bounds, in the order upper left, lower right, lower left,
// upper right: the bottles ordered by z (near to far or far to near), then x; each point is the centre of a
// far or near bottle edge, moved out by half the far row's first bottle's width, the upper ones raised by the
// top offset. None without bottles.
std::vector<WorldCornerPoint> SortLevelCorners(const std::vector<engine::Bounds>& bottles, float topOffset);
// The corners of a shapes level from its grid's cell positions, in the same order: the outermost cells by z,
// then x, moved out diagonally by the offset. None without cells.
std::vector<WorldCornerPoint> ShapesLevelCorners(const std::vector<engine::Vector3>& cells, float offset);
// A world point on a canvas of that size through the camera, origin at the canvas centre.
engine::Vector2 CanvasPoint(const engine::Camera& camera, engine::Vector2 canvasSize, engine::Vector3 world);

// Finds the corner of the screen where the in-level bundle button leaves the level's content free: the
// level's outermost bottles or cubes projected to the main canvas, against the designer's placements.
class OpenBundleButtonPlacementDetector {
 public:
  struct Views {
    std::shared_ptr<ILevelViewProvider<VantrelLevel>> sort;
    std::shared_ptr<ILevelViewProvider<Shapes::MordaneLevel>> shapes;
    std::shared_ptr<Corvath::Core::IProvider<MainCanvasProvider>> canvas;
  };
  OpenBundleButtonPlacementDetector(Views views, std::shared_ptr<OpenBundleButtonPlacementSettings> settings)
      : views_(std::move(views)), settings_(std::move(settings)) {}
  virtual ~OpenBundleButtonPlacementDetector() = default;

  // The button's centre on the main canvas and its corner; none without a level, a camera and a canvas, or
  // when every placement overlaps the level.
  virtual std::optional<ChosenPlacement> GetPlacementOnLevel() const;

 private:
  std::optional<ChosenPlacement> Choose(const std::vector<GameViewElementPlacement>& placements,
                                        const std::vector<WorldCornerPoint>& corners) const;

  Views views_;
  std::shared_ptr<OpenBundleButtonPlacementSettings> settings_;
};

}  // namespace Game::InAppPurchases
