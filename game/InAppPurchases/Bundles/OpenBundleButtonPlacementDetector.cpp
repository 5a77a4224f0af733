/*
 * Tries the sort level's corner points first and the shapes level's only when those are empty. The
 * first non-empty set goes to ChoosePlacement with that mode's own placement list, while canvas,
 * button size and outline stay the same.
 */
#include "game/InAppPurchases/Bundles/OpenBundleButtonPlacementDetector.h"

namespace Game::InAppPurchases {

std::optional<ChosenPlacement> OpenBundleButtonPlacementDetector::GetPlacementOnLevel() const {
  const engine::Vector2 canvas = corners_->CanvasSize();
  const OpenBundleButtonPlacementSettings& s = *settings_;
  if (const std::vector<CornerPoint> sort = corners_->Sort(s.OffsetFromSortBottleTop); !sort.empty()) {
    return ChoosePlacement(s.SortPlacements, sort, canvas, s.ButtonSize, s.ButtonOutline);
  }
  if (const std::vector<CornerPoint> shapes = corners_->Shapes(s.OffsetFromMordaneCubeCenter); !shapes.empty()) {
    return ChoosePlacement(s.MordanePlacements, shapes, canvas, s.ButtonSize, s.ButtonOutline);
  }
  return std::nullopt;
}

}  // namespace Game::InAppPurchases
