#pragma once

#include <string>
#include <vector>

#include "tools/levelgen/SortSolver.h"

namespace levelgen {

struct SortRules {
  int cubeSkinColours = 12;  // colour ids select cube skin colours
  int capacity = 4;
  int maxBottles = 14;
  // The proof: a shortest search first, and a faster weighted one when that runs out of states.
  SolveOptions shortest{1, 1'500'000, 500};
  SolveOptions fallback{4, 1'500'000, 500};
};

struct SortLevelReport {
  std::vector<std::string> problems;  // empty when the level is fine
  int solutionLength = -1;
  bool shortest = false;
};

// Checks the record's form and proves it solvable within its moves limit when it has one.
SortLevelReport CheckSortLevel(const LevelContent& level, const SortRules& rules = {});

// Solves with the rules' shortest search, then the fallback; `maxLength` cuts longer lines.
SortSolution SolveWithFallback(const SortState& state, const SortRules& rules, int maxLength);

// Sort level 1 guides one pour from the second bottle onto the first and keeps the second bottle blocked
// afterwards, so that pour must be legal, must empty the second bottle, and the rest must be solvable
// without it.
std::vector<std::string> FirstTutorialProblems(const LevelContent& level, const SortRules& rules = {});
// Sort level 2 guides one pour from the second bottle onto the third: at least three bottles, a legal
// pour, and a solvable field after it.
std::vector<std::string> SecondTutorialProblems(const LevelContent& level, const SortRules& rules = {});
// Challenge 1 guides one pour from the second bottle onto the first that only the challenges' any-colour rule
// allows: at least four bottles, a pour onto another colour, and a field solvable after it.
std::vector<std::string> ChallengeTutorialProblems(const LevelContent& level, const SortRules& rules = {});

}  // namespace levelgen
