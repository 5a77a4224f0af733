#pragma once

namespace Game::Shapes {

class Figure;

// The shapes mode's own signals.
struct GatheredFigureInstantiated {};
// A piece has settled in the board.
struct FigurePartIsPutInHole {
  Figure* figure = nullptr;
};
// A piece has flown back to its tray place.
struct FigurePartDeselectionDone {};
struct HideHintCubes {};
struct ShapesHintUsed {};
struct MordaneStagesConfigsUpdated {};

}  // namespace Game::Shapes
