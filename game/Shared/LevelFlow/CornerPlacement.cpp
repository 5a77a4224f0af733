/*
 * Picks a button position that keeps clear of the level's content. ChoosePlacement walks the
 * placements in order, has ButtonCentre turn each into canvas coordinates and tests the level's
 * point for that corner against the button's rectangle. The first rectangle without the point
 * wins.
 */
#include "game/Shared/LevelFlow/CornerPlacement.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"

namespace Game {

engine::Vector2 ButtonCentre(const GameViewElementPlacement& placement, engine::Vector2 canvasSize,
                             engine::Vector2 buttonSize) {
  const engine::Vector2 p = placement.Position;
  // The offset counts from the canvas edge to the button's edge, hence the half button: x 20 from
  // the left of a 1080 canvas with a 180 button gives 20 - 540 + 90 = -430.
  const float left = p.x - canvasSize.x / 2 + buttonSize.x / 2;
  const float right = p.x + canvasSize.x / 2 - buttonSize.x / 2;
  const float upper = p.y + canvasSize.y / 2 - buttonSize.y / 2;
  const float lower = p.y - canvasSize.y / 2 + buttonSize.y / 2;
  switch (placement.Corner) {
    case Corner::UpperLeft: return {left, upper};
    case Corner::UpperRight: return {right, upper};
    case Corner::LowerLeft: return {left, lower};
    case Corner::LowerRight: return {right, lower};
  }
  return {left, upper};
}

std::optional<ChosenPlacement> ChoosePlacement(const std::vector<GameViewElementPlacement>& placements,
                                               const std::vector<CornerPoint>& corners, engine::Vector2 canvasSize,
                                               engine::Vector2 buttonSize, float outline) {
  // The outline is added once to the full size, so 20 grows the button by 10 on each side.
  const float width = buttonSize.x + outline;
  const float height = buttonSize.y + outline;
  for (const GameViewElementPlacement& placement : placements) {
    const auto corner = std::find_if(corners.begin(), corners.end(),
                                     [&](const CornerPoint& c) { return c.Corner == placement.Corner; });
    const engine::Vector2 point = corner == corners.end() ? engine::Vector2{} : corner->Point;
    // A point at exactly the origin counts as no point, the same as a corner that is not listed.
    if (point.x == 0 && point.y == 0) continue;
    const engine::Vector2 centre = ButtonCentre(placement, canvasSize, buttonSize);
    // The lower bounds are inclusive and the upper ones exclusive, so a point on the right or
    // upper edge leaves the button free.
    const bool inside = centre.x - width / 2 <= point.x && point.x < centre.x + width / 2 &&
                        centre.y - height / 2 <= point.y && point.y < centre.y + height / 2;
    std::ostringstream line;
    line << "(" << centre.x << ", " << centre.y << ") " << (inside ? "True" : "False") << " (" << point.x << ", "
         << point.y << ")";
    engine::Log::Info(line.str());
    if (!inside) return ChosenPlacement{centre, placement.Corner};
  }
  return std::nullopt;
}

}  // namespace Game
