#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "framework/Scripts/Context/Provider.h"
#include "game/Shared/GameMode.h"
#include "game/Shared/LevelFlow/CornerPlacement.h"

namespace engine {
class Camera;
}

namespace Game {

class MainCanvasProvider;

// A corner of the level's content in world units.
struct WorldCornerPoint {
  Game::Corner Corner = Game::Corner::UpperLeft;
  engine::Vector3 Point{};
};

// One bottle as the corners of a sort level read it: where it stands, the centres of its bounds' near
// (smallest z) and far (largest z) faces, and its x-width.
struct SortBottleExtent {
  engine::Vector3 Position{};
  engine::Vector3 NearCentre{};
  engine::Vector3 FarCentre{};
  float Width = 0;
};

// The four corners of a sort level, in the order UpperLeft, LowerRight, LowerLeft, UpperRight: the outermost
// bottles' faces, widened by half the first back-row bottle's width and raised by `topOffset` at the top.
// Empty without bottles.
std::vector<WorldCornerPoint> SortLevelCorners(const std::vector<SortBottleExtent>& bottles, float topOffset);

// The four corners of a shapes board, in the same order: the outermost cells' centres moved outward by
// `cubeOffset` in x and z. Empty without cells.
std::vector<WorldCornerPoint> ShapesLevelCorners(const std::vector<engine::Vector3>& cells, float cubeOffset);

// A world point on a canvas of that size (origin at its centre, y up), through the camera's viewport.
engine::Vector2 CanvasPointOf(const engine::Camera& camera, engine::Vector2 canvasSize, engine::Vector3 world);

// The world corners of the level in play of one mode; each mode binds its own, so that the shell's in-level
// buttons can keep clear of a level without knowing the mode.
template <GameMode Mode>
class ILevelContentCorners {
 public:
  virtual ~ILevelContentCorners() = default;
  // Empty when no level of the mode is in play.
  virtual std::vector<WorldCornerPoint> Corners(float offset) const = 0;
};

using ISortLevelCorners = ILevelContentCorners<GameMode::Sort>;
using IShapesLevelCorners = ILevelContentCorners<GameMode::Mordane>;

// The level's corner points on the main canvas, taking the main camera and the canvas anew at each call.
// A mode without a bound source, a missing camera or canvas give no points.
class LevelCornerPoints {
 public:
  LevelCornerPoints(std::shared_ptr<Corvath::Core::IProvider<MainCanvasProvider>> canvas,
                    std::shared_ptr<ISortLevelCorners> sort, std::shared_ptr<IShapesLevelCorners> shapes);

  // The sort corners also go to the log, joined by blanks.
  std::vector<CornerPoint> Sort(float topOffset) const;
  std::vector<CornerPoint> Shapes(float cubeOffset) const;
  // The main canvas's size in canvas units; zero without a canvas.
  engine::Vector2 CanvasSize() const;

 private:
  std::vector<CornerPoint> OnCanvas(const std::vector<WorldCornerPoint>& corners) const;

  std::shared_ptr<Corvath::Core::IProvider<MainCanvasProvider>> canvas_;
  std::shared_ptr<ISortLevelCorners> sort_;
  std::shared_ptr<IShapesLevelCorners> shapes_;
};

}  // namespace Game
