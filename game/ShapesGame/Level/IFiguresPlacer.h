#pragma once

namespace Game::Shapes {

// Lays a level's pieces out in the tray once the level has built them: shrunk, shuffled once, the
// in-progress save restored, then the level reported as created.
class IFiguresPlacer {
 public:
  virtual ~IFiguresPlacer() = default;
  virtual void SetFigures() = 0;
};

}  // namespace Game::Shapes
