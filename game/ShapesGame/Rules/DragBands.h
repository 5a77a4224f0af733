#pragma once

namespace Game::Shapes {

// Keeps a held piece below the top of the screen: while its top is more than a band below the edge it
// follows the finger, inside the band it sits a band lower, beyond it its top stays on the edge.
class DragBands {
 public:
  static constexpr float Band = 1.2f;

  // The downward correction of a piece heading for targetZ, `depth` deep, under the top edge `top`.
  static float Correction(float targetZ, float depth, float top);
  // The target z (finger z plus its offset) that leaves the piece's z at pieceZ once lowered by `lowering`
  // (its scale times its cubes root's z) and corrected: the inverse that scripts aim with.
  static float TargetZFor(float pieceZ, float lowering, float depth, float top);
};

}  // namespace Game::Shapes
