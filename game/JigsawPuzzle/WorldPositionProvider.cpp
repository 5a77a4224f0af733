/*
 * Turns a grid setup's size into cell positions and corner points in the x-z plane. UpdateGridInfo
 * must run first: it copies size, centre and spacing, so later changes to the field settings count
 * only after it runs again.
 */
#include "game/JigsawPuzzle/WorldPositionProvider.h"

namespace Game {

void WorldPositionProvider::UpdateGridInfo(const std::string& gridSetupId) {
  const std::shared_ptr<const GridSetup> setup = setups_->GetGridSetup(gridSetupId);
  width_ = setup->width;
  height_ = setup->height;
  centre_ = field_->chipStartPosition;
  indention_ = field_->chipIndention;
  // With width 3, spacing 1 and centre 0, start_.x is 0 - 1 * 2 * 0.5 = -1, so the columns lie at
  // -1, 0 and 1.
  start_ = engine::Vector3(centre_.x - indention_.x * static_cast<float>(width_ - 1) * 0.5f, centre_.y,
                           centre_.z - indention_.z * static_cast<float>(height_ - 1) * 0.5f);
}

// y is raised by the indention once for the whole grid.
engine::Vector3 WorldPositionProvider::GetChipToWorldPosition(int xValue, int yValue) const {
  return {start_.x + indention_.x * static_cast<float>(xValue), start_.y + indention_.y,
          start_.z + indention_.z * static_cast<float>(yValue)};
}

ChipWorldPositions WorldPositionProvider::GetChipsToWorldPositions() const {
  ChipWorldPositions positions(static_cast<std::size_t>(height_));
  for (int r = 0; r < height_; ++r) {
    for (int c = 0; c < width_; ++c) positions[static_cast<std::size_t>(r)].push_back(GetChipToWorldPosition(c, r));
  }
  return positions;
}

std::vector<engine::Vector3> WorldPositionProvider::GetFieldExtremePoints() const {
  // Half the span plus one step: 1 + 1 * 2 * 0.5 = 2, one step beyond the outer cell centre.
  const float hx = indention_.x + indention_.x * static_cast<float>(width_ - 1) * 0.5f;
  const float hz = indention_.z + indention_.z * static_cast<float>(height_ - 1) * 0.5f;
  const engine::Vector3 s = centre_;
  return {{s.x - hx, s.y, s.z + hz}, {s.x + hx, s.y, s.z + hz}, {s.x - hx, s.y, s.z - hz}, {s.x + hx, s.y, s.z - hz}};
}

}  // namespace Game
