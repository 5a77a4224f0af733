#pragma once

#include <string>
#include <unordered_set>

#include "tools/levelgen/Rng.h"
#include "tools/levelgen/SortLevelRules.h"

namespace levelgen {

// What a sort level number asks for: colours (one full bottle each), empty bottles, and which of the
// candidates, ranked by their shortest solution, to take (0 the shortest, 1 the longest).
struct SortDifficulty {
  int colours = 3;
  int emptyBottles = 2;
  double lengthRank = 0.5;
  int candidates = 9;

  static SortDifficulty ForLevel(int levelNumber);
};

struct GeneratedSortLevel {
  LevelContent content;
  int solutionLength = 0;
  bool shortest = false;
};

class SortLevelGenerator {
 public:
  explicit SortLevelGenerator(SortRules rules = {}) : rules_(rules) {}

  // A random solvable level of the difficulty, none of whose fields is in `used` (canonical fields of
  // the levels made before; the new one is added).
  GeneratedSortLevel Generate(const SortDifficulty& difficulty, Rng& rng, std::unordered_set<std::string>& used) const;

  // The two tutorial levels, made by hand for their guided pours.
  static LevelContent FirstTutorialLevel();
  static LevelContent SecondTutorialLevel();
  // The level of challenge 1, whose tutorial guides a pour that only the challenges' any-colour rule allows.
  static LevelContent ChallengeTutorialLevel();

  // Moves limits, time limits and hidden cubes on some levels, set from the solution length.
  static void ApplyLimits(LevelContent& level, int solutionLength);

 private:
  LevelContent RandomLevel(const SortDifficulty& difficulty, Rng& rng) const;

  SortRules rules_;
};

}  // namespace levelgen
