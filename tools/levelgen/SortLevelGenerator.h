#pragma once

#include <string>
#include <unordered_set>
#include <vector>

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

// One random level of a level's stream, solved unless its field starts with a complete bottle.
struct SortAttempt {
  LevelContent level;
  std::string key;  // the canonical field
  bool startsComplete = false;
  bool solved = false;
  int solutionLength = 0;
  bool shortest = false;
};

// The attempts a level's stream gives, in order, until enough of them are solvable for the difficulty's
// candidates whatever the levels made before hold; the stream as it stands after the last one.
struct SortAttempts {
  std::vector<SortAttempt> attempts;
  Rng rng;
};

class SortLevelGenerator {
 public:
  explicit SortLevelGenerator(SortRules rules = {}) : rules_(rules) {}

  // A random solvable level of the difficulty, none of whose fields is in `used` (canonical fields of
  // the levels made before; the new one is added). Draw then Choose.
  GeneratedSortLevel Generate(const SortDifficulty& difficulty, Rng& rng, std::unordered_set<std::string>& used) const;

  // The costly half of Generate, the solving, which depends on nothing but the stream: any thread, any order.
  SortAttempts Draw(const SortDifficulty& difficulty, Rng rng) const;
  // The half that depends on the levels made before, in level order: the candidate Generate would keep from
  // the same stream. Draws more attempts where `used` refuses some of those drawn.
  GeneratedSortLevel Choose(const SortDifficulty& difficulty, SortAttempts& drawn,
                            std::unordered_set<std::string>& used) const;

  // The two tutorial levels, made by hand for their guided pours.
  static LevelContent FirstTutorialLevel();
  static LevelContent SecondTutorialLevel();
  // The level of challenge 1, whose tutorial guides a pour that only the challenges' any-colour rule allows.
  static LevelContent ChallengeTutorialLevel();

  // Moves limits, time limits and hidden cubes on some levels, set from the solution length.
  static void ApplyLimits(LevelContent& level, int solutionLength);

 private:
  LevelContent RandomLevel(const SortDifficulty& difficulty, Rng& rng) const;
  SortAttempt Attempt(const SortDifficulty& difficulty, Rng& rng) const;

  SortRules rules_;
};

}  // namespace levelgen
