#pragma once

#include <cstddef>
#include <vector>

#include "tools/levelgen/SortState.h"

namespace levelgen {

struct SolveOptions {
  // f = g + weight * h. With 1 (or 0, plain breadth-first) the first solution found is a shortest one;
  // larger weights find a near-shortest solution in a fraction of the states.
  int heuristicWeight = 1;
  // States kept before the search gives up.
  std::size_t maxStates = 2'000'000;
  // Solutions longer than this are not looked for (lines whose lower bound exceeds it are cut).
  int maxLength = 500;
};

enum class SolveOutcome { Solved, Unsolvable, OutOfBudget };

struct SortSolution {
  SolveOutcome outcome = SolveOutcome::Unsolvable;
  std::vector<SortMove> moves;  // in the bottle indices of the state given
  std::size_t statesSeen = 0;
  bool shortest = false;  // proven shortest (weight 1 and solved)

  bool Solved() const { return outcome == SolveOutcome::Solved; }
  int Length() const { return static_cast<int>(moves.size()); }
};

// Best-first search over sort fields with canonical (multiset) states, an admissible and consistent lower
// bound and the moves no shortest solution makes left out.
class SortSolver {
 public:
  explicit SortSolver(SolveOptions options = {}) : options_(options) {}

  SortSolution Solve(const SortState& start) const;

  // A lower bound of the moves left: every pour removes at most one colour boundary inside a bottle or
  // joins two bottles whose bottom colour is the same.
  static int LowerBound(const std::uint32_t* bottles, int n, const std::vector<int>& bottlesPerColour);

 private:
  SolveOptions options_;
};

}  // namespace levelgen
