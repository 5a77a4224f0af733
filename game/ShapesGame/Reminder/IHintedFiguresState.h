#pragma once

namespace Game::Shapes {

// What the idle reminder asks of the hints: whether a piece without a shown hint is still off its solved
// place. The hint wallet answers it; with none bound every level reads as unsolved.
class IHintedFiguresState {
 public:
  virtual ~IHintedFiguresState() = default;
  virtual bool NotHintedFiguresNotOnPositions() const = 0;
};

}  // namespace Game::Shapes
