#include "game/InAppPurchases/Bundles/OpenBundleButtonPlacementDetector.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "game/ShapesGame/Figures/GatheredFigure.h"
#include "game/ShapesGame/Level/MordaneLevel.h"
#include "game/Shared/Views/LevelScreen/LevelScreenProviders.h"
#include "game/Shared/World/FigureBounds.h"
#include "game/SortGame/Views/Bottle.h"
#include "game/SortGame/Views/VantrelLevel.h"

namespace Game::InAppPurchases {
namespace {

// By z, then x: near to far, or far to near.
template <class T, class Position>
std::vector<T> OrderedByDepth(std::vector<T> items, bool farFirst, Position position) {
  std::stable_sort(items.begin(), items.end(), [&](const T& a, const T& b) {
    const engine::Vector3 pa = position(a);
    const engine::Vector3 pb = position(b);
    if (pa.z != pb.z) return farFirst ? pa.z > pb.z : pa.z < pb.z;
    return pa.x < pb.x;
  });
  return items;
}

engine::Vector3 FarEdgeCentre(const engine::Bounds& bounds) {
  return {bounds.center.x, bounds.center.y, bounds.Max().z};
}

engine::Vector3 NearEdgeCentre(const engine::Bounds& bounds) {
  return {bounds.center.x, bounds.center.y, bounds.Min().z};
}

void CollectCellPositions(const engine::Transform& parent, std::vector<engine::Vector3>& cells) {
  for (const engine::Transform* child : parent.Children()) {
    cells.push_back(child->Position());
    CollectCellPositions(*child, cells);
  }
}

std::vector<engine::Bounds> BottleBounds(const VantrelLevel& level) {
  std::vector<engine::Bounds> bounds;
  for (const Bottle* bottle : level.Bottles()) {
    if (bottle != nullptr && bottle->Bounds() != nullptr) bounds.push_back(bottle->Bounds()->Get());
  }
  return bounds;
}

std::vector<engine::Vector3> GridCells(const Shapes::MordaneLevel& level) {
  std::vector<engine::Vector3> cells;
  const Shapes::GatheredFigure* figure = level.InstantiatedGatheredFigure();
  const Shapes::GridRootBoundsProvider* root = figure != nullptr ? figure->GridRoot() : nullptr;
  if (root != nullptr) CollectCellPositions(root->GetTransform(), cells);
  return cells;
}

}  // namespace

std::vector<WorldCornerPoint> SortLevelCorners(const std::vector<engine::Bounds>& bottles, float topOffset) {
  if (bottles.empty()) return {};
  const auto centre = [](const engine::Bounds& b) { return b.center; };
  const std::vector<engine::Bounds> nearFirst = OrderedByDepth(bottles, false, centre);
  const std::vector<engine::Bounds> farFirst = OrderedByDepth(bottles, true, centre);
  const float w = farFirst.front().extents.x;
  return {{Corner::UpperLeft, FarEdgeCentre(farFirst.front()) + engine::Vector3{-w, topOffset, 0}},
          {Corner::LowerRight, NearEdgeCentre(farFirst.back()) + engine::Vector3{w, 0, 0}},
          {Corner::LowerLeft, NearEdgeCentre(nearFirst.front()) + engine::Vector3{-w, 0, 0}},
          {Corner::UpperRight, FarEdgeCentre(nearFirst.back()) + engine::Vector3{w, topOffset, 0}}};
}

std::vector<WorldCornerPoint> ShapesLevelCorners(const std::vector<engine::Vector3>& cells, float offset) {
  if (cells.empty()) return {};
  const auto itself = [](const engine::Vector3& p) { return p; };
  const std::vector<engine::Vector3> nearFirst = OrderedByDepth(cells, false, itself);
  const std::vector<engine::Vector3> farFirst = OrderedByDepth(cells, true, itself);
  const float o = offset;
  return {{Corner::UpperLeft, farFirst.front() + engine::Vector3{-o, 0, o}},
          {Corner::LowerRight, farFirst.back() + engine::Vector3{o, 0, -o}},
          {Corner::LowerLeft, nearFirst.front() + engine::Vector3{-o, 0, -o}},
          {Corner::UpperRight, nearFirst.back() + engine::Vector3{o, 0, o}}};
}

engine::Vector2 CanvasPoint(const engine::Camera& camera, engine::Vector2 canvasSize, engine::Vector3 world) {
  const engine::Vector3 viewport = camera.WorldToViewportPoint(world);
  return {canvasSize.x * viewport.x - canvasSize.x / 2, canvasSize.y * viewport.y - canvasSize.y / 2};
}

std::optional<ChosenPlacement> OpenBundleButtonPlacementDetector::GetPlacementOnLevel() const {
  if (const VantrelLevel* sort = views_.sort ? views_.sort->Level() : nullptr) {
    return Choose(settings_->SortPlacements, SortLevelCorners(BottleBounds(*sort), settings_->OffsetFromSortBottleTop));
  }
  if (const Shapes::MordaneLevel* shapes = views_.shapes ? views_.shapes->Level() : nullptr) {
    return Choose(settings_->MordanePlacements,
                  ShapesLevelCorners(GridCells(*shapes), settings_->OffsetFromMordaneCubeCenter));
  }
  return std::nullopt;
}

std::optional<ChosenPlacement> OpenBundleButtonPlacementDetector::Choose(
    const std::vector<GameViewElementPlacement>& placements, const std::vector<WorldCornerPoint>& corners) const {
  const engine::Camera* camera = engine::Camera::Main();
  const MainCanvasProvider* provider = views_.canvas ? views_.canvas->Instance() : nullptr;
  const engine::Canvas* canvas = provider != nullptr ? provider->MainCanvas() : nullptr;
  if (camera == nullptr || canvas == nullptr) return std::nullopt;
  const engine::Vector2 size = canvas->GetRectTransform().Size();
  std::vector<CornerPoint> points;
  std::ostringstream line;
  for (const WorldCornerPoint& corner : corners) {
    const engine::Vector2 point = CanvasPoint(*camera, size, corner.Point);
    points.push_back({corner.Corner, point});
    line << (points.size() > 1 ? " " : "") << "(" << point.x << ", " << point.y << ")";
  }
  engine::Log::Info(line.str());
  return ChoosePlacement(placements, points, size, settings_->ButtonSize, settings_->ButtonOutline);
}

}  // namespace Game::InAppPurchases
