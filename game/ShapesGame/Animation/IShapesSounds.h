#pragma once

namespace Game::Shapes {

// The game sounds the shapes pieces play; resolved when the game sounds are bound, silent otherwise.
class IShapesSounds {
 public:
  virtual ~IShapesSounds() = default;
  // The piece-placed sound and haptic.
  virtual void FigureIsPutInHole() = 0;
};

}  // namespace Game::Shapes
