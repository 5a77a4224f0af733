/*
 * Finds where a released piece can land. The constructor lays out the offsets once; Candidates
 * shifts the whole placement by each and asks ICellBelow about the cubes, and ChooseCandidate
 * keeps the nearest that fits. The chosen state is still off the cell centres: its snapped getters
 * subtract a correction taken from the first cube alone, so the other cubes line up only if they
 * lie whole units from it.
 */
#include "game/ShapesGame/Rules/SnapRules.h"

#include <algorithm>
#include <cmath>

namespace Game::Shapes {

Point3 FigureSnapState::GetSnappedVector(bool isRowsOdd, bool isColumnsOdd) const {
  return CubePositions.empty() ? Point3{} : SnapLattice::SnappedVector(CubePositions.front(), isRowsOdd, isColumnsOdd);
}

// Setting the lowest bit turns 2 into 3 and 0 into 1; max lifts negative counts to 1.
SnapLattice::SnapLattice(float offset, int count) : offset_(offset), count_(std::max(1, count | 1)) {
  // Integer division puts the middle entry on zero: 3 points 0.5 apart start at -0.5.
  const float start = -offset_ * static_cast<float>(count_ / 2);
  offsets_.reserve(static_cast<std::size_t>(count_ * count_));
  for (int i = 0; i < count_; ++i) {
    for (int j = 0; j < count_; ++j) {
      offsets_.push_back({start + offset_ * static_cast<float>(i), 0, start + offset_ * static_cast<float>(j)});
    }
  }
}

std::vector<FigureSnapState> SnapLattice::Candidates(const FigurePlacement& placement, const ICellBelow& cells) const {
  std::vector<FigureSnapState> candidates;
  candidates.reserve(offsets_.size());
  for (const Point3 offset : offsets_) {
    FigureSnapState state{placement.figurePosition + offset, {}, true, placement.cubesRootPosition + offset};
    state.CubePositions.reserve(placement.cubePositions.size());
    for (const Point3 cube : placement.cubePositions) {
      state.CubePositions.push_back(cube + offset);
      // After the first miss the remaining cubes are no longer looked up, but their positions are
      // still recorded. A piece without cubes counts as fitting.
      state.CanBePutInHole = state.CanBePutInHole && cells.HasCellBelow(state.CubePositions.back());
    }
    candidates.push_back(std::move(state));
  }
  return candidates;
}

namespace {

float Distance(Point3 from, Point3 to) {
  const Point3 d = to - from;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

std::optional<FigureSnapState> SnapLattice::ChooseCandidate(const FigurePlacement& placement,
                                                            const ICellBelow& cells) const {
  std::optional<FigureSnapState> best;
  float bestDistance = 0;
  for (FigureSnapState& candidate : Candidates(placement, cells)) {
    if (!candidate.CanBePutInHole) continue;
    const float distance = Distance(placement.figurePosition, candidate.FigurePosition);
    // Strictly nearer only, so the first in lattice order keeps a tie.
    if (!best || distance < bestDistance) {
      bestDistance = distance;
      best = std::move(candidate);
    }
  }
  return best;
}

// Halves go to the even neighbour under the default floating-point rounding mode, which nearbyint
// follows.
float SnapLattice::RoundedNumber(float number) { return std::nearbyint(number); }

// For example, 1 becomes 0.5, rounds to 0 and gives 0.5, while 2 becomes 1.5, rounds to 2 and
// gives 2.5.
float SnapLattice::SnappedNumber(float number) { return RoundedNumber(number - 0.5f) + 0.5f; }

Point3 SnapLattice::SnappedVector(Point3 position, bool isRowsOdd, bool isColumnsOdd) {
  const auto align = [](float value, bool odd) { return odd ? RoundedNumber(value) : SnappedNumber(value); };
  // The result is the excess to subtract, not the aligned place: x 1.3 on an odd axis gives about
  // 0.3.
  return {position.x - align(position.x, isColumnsOdd), 0, position.z - align(position.z, isRowsOdd)};
}

bool IsOnGatheredPosition(Point3 current, Point3 gathered) {
  return std::abs(current.x - gathered.x) < 0.01f && std::abs(current.z - gathered.z) < 0.01f;
}

}  // namespace Game::Shapes
