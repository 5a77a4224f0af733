#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tools/levelgen/GatheredFigure.h"
#include "tools/levelgen/Rng.h"
#include "tools/levelgen/ShapesRules.h"

namespace levelgen {

// How big a shapes level is: the number of pieces and the cubes per piece.
struct ShapesDifficulty {
  int pieces = 2;
  int minCubes = 2;
  int maxCubes = 4;
  int maxPieceSpan = 3;  // a piece's cells lie within a span x span box

  // Level 1 is the tutorial's: two small pieces. From there the figures grow to ten pieces of up to
  // six cubes.
  static ShapesDifficulty ForLevel(int levelNumber, int levelCount);
};

// Builds a figure by adding random pieces where they touch the figure most, which keeps the shape
// compact, then numbers the pieces with distinct block colours.
class ShapesFigureGenerator {
 public:
  explicit ShapesFigureGenerator(ShapesRules rules = {}) : rules_(rules) {}

  // A figure that passes FigureProblems, or nothing when no attempt succeeded.
  std::optional<GatheredFigureConfig> Generate(const std::string& id, const ShapesDifficulty& difficulty,
                                               Rng& rng) const;

 private:
  std::optional<GatheredFigureConfig> TryOnce(const std::string& id, const ShapesDifficulty& difficulty,
                                              Rng& rng) const;

  ShapesRules rules_;
};

}  // namespace levelgen
