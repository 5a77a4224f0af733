/*
 * Turns the tray rectangle's world corners into the extents the tray rules read, left and width
 * along x, bottom and top along z; without a live rectangle only the two setting distances are
 * filled in.
 */
#include "game/ShapesGame/Level/RowBoundaries.h"

namespace Game::Shapes {

TrayArea RowBoundaries::Area() const {
  TrayArea area{.rowXOffset = settings_.rowXOffset, .betweenFiguresDistance = settings_.betweenFiguresDistance};
  if (const engine::RectTransform* rect = rect_.Get()) {
    // Bottom-left, top-left, top-right, bottom-right.
    const auto corners = rect->GetWorldCorners();
    area.left = corners[0].x;
    area.width = corners[3].x - corners[0].x;
    area.bottom = corners[0].z;
    area.top = corners[1].z;
  }
  return area;
}

}  // namespace Game::Shapes
