#include "game/ShapesGame/Rules/DragBands.h"

#include <algorithm>

namespace Game::Shapes {
namespace {

float Overshoot(float targetZ, float depth, float top) { return targetZ + std::max(depth, DragBands::Band) - top; }

}  // namespace

float DragBands::Correction(float targetZ, float depth, float top) {
  const float d = Overshoot(targetZ, depth, top);
  if (d <= -Band) return 0;
  if (d < Band) return Band;
  return d;
}

float DragBands::TargetZFor(float pieceZ, float lowering, float depth, float top) {
  for (const float correction : {0.0f, Band}) {
    const float target = pieceZ + lowering + correction;
    if (Correction(target, depth, top) == correction) return target;
  }
  // Held on the edge: every target past the band gives the same place; the nearest one.
  return top - std::max(depth, Band) + Band;
}

}  // namespace Game::Shapes
