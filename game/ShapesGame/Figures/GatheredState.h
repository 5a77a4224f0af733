#pragma once

#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/math/Vector.h"

namespace Game::Shapes {

class Figure;

// Where every piece of a freshly built level stands, which is its solved place.
struct FigureGatheredPosition {
  engine::WeakRef<Shapes::Figure> Figure;
  engine::Vector3 GatheredPosition;
};

class GatheredState {
 public:
  // One entry per piece, with its world position now.
  explicit GatheredState(const std::vector<Shapes::Figure*>& figures);

  const std::vector<FigureGatheredPosition>& Positions() const { return positions_; }
  // Within 0.01 of its solved place in x and in z; std::invalid_argument for a piece without an entry.
  bool IsOnRightPosition(const Shapes::Figure& figure) const;

 private:
  std::vector<FigureGatheredPosition> positions_;
};

}  // namespace Game::Shapes
