/*
 * Finds the four outer corners of a level's content and brings them onto the main canvas.
 * SortLevelCorners and ShapesLevelCorners work on plain positions in world space, ordering them by
 * row and then by x. LevelCornerPoints takes world corners from the source bound for a mode and
 * passes them through OnCanvas, which projects each with CanvasPointOf. Whatever is absent on the
 * way, be it source, camera or canvas, ends in an empty list and not in an error.
 */
#include "game/Shared/LevelFlow/LevelCornerPoints.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "game/Shared/Views/LevelScreen/LevelScreenProviders.h"

namespace Game {
namespace {

// Front row first, left to right.
bool NearerThenLeft(engine::Vector3 a, engine::Vector3 b) { return a.z != b.z ? a.z < b.z : a.x < b.x; }
// Back row first, left to right.
bool FartherThenLeft(engine::Vector3 a, engine::Vector3 b) { return a.z != b.z ? a.z > b.z : a.x < b.x; }

}  // namespace

// Two orderings give all four corners: the ends of the front ordering are lower left and upper
// right, those of the back ordering upper left and lower right. Rows are told apart by exact z, so
// of bottles at (-2, 4) and (2, 4.01) in x and z the second forms a farther row of its own and
// becomes the upper left.
std::vector<WorldCornerPoint> SortLevelCorners(const std::vector<SortBottleExtent>& bottles, float topOffset) {
  if (bottles.empty()) return {};
  std::vector<SortBottleExtent> front = bottles;
  std::stable_sort(front.begin(), front.end(), [](const auto& a, const auto& b) {
    return NearerThenLeft(a.Position, b.Position);
  });
  std::vector<SortBottleExtent> back = bottles;
  std::stable_sort(back.begin(), back.end(), [](const auto& a, const auto& b) {
    return FartherThenLeft(a.Position, b.Position);
  });
  // This one half-width serves all four corners: a first back-row bottle 1 wide at x -2 puts the
  // left corner at -2.5.
  const float w = back.front().Width / 2;
  return {{Corner::UpperLeft, back.front().FarCentre + engine::Vector3{-w, topOffset, 0}},
          {Corner::LowerRight, back.back().NearCentre + engine::Vector3{w, 0, 0}},
          {Corner::LowerLeft, front.front().NearCentre + engine::Vector3{-w, 0, 0}},
          {Corner::UpperRight, front.back().FarCentre + engine::Vector3{w, topOffset, 0}}};
}

// Only the ends of the nearest and farthest rows count; a row between them that reaches farther
// out does not widen the corners.
std::vector<WorldCornerPoint> ShapesLevelCorners(const std::vector<engine::Vector3>& cells, float cubeOffset) {
  if (cells.empty()) return {};
  std::vector<engine::Vector3> front = cells;
  std::stable_sort(front.begin(), front.end(), NearerThenLeft);
  std::vector<engine::Vector3> back = cells;
  std::stable_sort(back.begin(), back.end(), FartherThenLeft);
  const float o = cubeOffset;
  return {{Corner::UpperLeft, back.front() + engine::Vector3{-o, 0, o}},
          {Corner::LowerRight, back.back() + engine::Vector3{o, 0, -o}},
          {Corner::LowerLeft, front.front() + engine::Vector3{-o, 0, -o}},
          {Corner::UpperRight, front.back() + engine::Vector3{o, 0, o}}};
}

engine::Vector2 CanvasPointOf(const engine::Camera& camera, engine::Vector2 canvasSize, engine::Vector3 world) {
  const engine::Vector3 viewport = camera.WorldToViewportPoint(world);
  // The viewport runs from 0 to 1 starting at the lower left, so (0.5, 0.5) lands on the canvas
  // origin and (1, 1) on (540, 960) for a 1080 by 1920 canvas. The depth is dropped.
  return {viewport.x * canvasSize.x - canvasSize.x / 2, viewport.y * canvasSize.y - canvasSize.y / 2};
}

LevelCornerPoints::LevelCornerPoints(std::shared_ptr<Corvath::Core::IProvider<MainCanvasProvider>> canvas,
                                     std::shared_ptr<ISortLevelCorners> sort,
                                     std::shared_ptr<IShapesLevelCorners> shapes)
    : canvas_(std::move(canvas)), sort_(std::move(sort)), shapes_(std::move(shapes)) {}

std::vector<CornerPoint> LevelCornerPoints::Sort(float topOffset) const {
  if (sort_ == nullptr) return {};
  std::vector<CornerPoint> points = OnCanvas(sort_->Corners(topOffset));
  std::ostringstream line;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The line names no corners, so it can be read only by the order in which the source lists
    // them.
    line << (i == 0 ? "" : " ") << "(" << points[i].Point.x << ", " << points[i].Point.y << ")";
  }
  if (!points.empty()) engine::Log::Info(line.str());
  return points;
}

std::vector<CornerPoint> LevelCornerPoints::Shapes(float cubeOffset) const {
  return shapes_ == nullptr ? std::vector<CornerPoint>{} : OnCanvas(shapes_->Corners(cubeOffset));
}

engine::Vector2 LevelCornerPoints::CanvasSize() const {
  // Each step may be null, and a gap at any of them gives the zero size that OnCanvas turns into
  // no points.
  MainCanvasProvider* provider = canvas_ == nullptr ? nullptr : canvas_->Instance();
  engine::Canvas* canvas = provider == nullptr ? nullptr : provider->MainCanvas();
  return canvas == nullptr ? engine::Vector2{} : canvas->GetRectTransform().Size();
}

std::vector<CornerPoint> LevelCornerPoints::OnCanvas(const std::vector<WorldCornerPoint>& corners) const {
  const engine::Camera* camera = engine::Camera::Main();
  const engine::Vector2 size = CanvasSize();
  // With no points returned, ChoosePlacement skips every placement and chooses none.
  if (camera == nullptr || size.x <= 0 || size.y <= 0) return {};
  std::vector<CornerPoint> points;
  points.reserve(corners.size());
  for (const WorldCornerPoint& corner : corners) {
    points.push_back({corner.Corner, CanvasPointOf(*camera, size, corner.Point)});
  }
  return points;
}

}  // namespace Game
