/*
 * Reduces each bottle of the current level to a position, two depth centres and a width, and lets
 * SortLevelCorners turn these extents and the top offset into corner points.
 */
#include "game/SortGame/Views/BottleGridCorners.h"

#include "game/Shared/World/FigureBounds.h"
#include "game/SortGame/Views/Bottle.h"
#include "game/SortGame/Views/VantrelLevel.h"

namespace Game {

std::vector<WorldCornerPoint> BottleGridCorners::Corners(float topOffset) const {
  const VantrelLevel* level = level_->Level();
  if (level == nullptr) return {};
  std::vector<SortBottleExtent> bottles;
  for (const Bottle* bottle : level->Bottles()) {
    const FigureBounds* bounds = bottle->Bounds();
    // A bottle without bounds is left out, so an index into the extents need not match the
    // bottle's own.
    if (bounds == nullptr) continue;
    const engine::Bounds box = bounds->Get();
    bottles.push_back({.Position = bottle->GetTransform().Position(),
                       .NearCentre = {box.center.x, box.center.y, bounds->GetMinZ()},
                       .FarCentre = {box.center.x, box.center.y, bounds->GetMaxZ()},
                       .Width = bounds->GetWidth()});
  }
  return SortLevelCorners(bottles, topOffset);
}

}  // namespace Game
