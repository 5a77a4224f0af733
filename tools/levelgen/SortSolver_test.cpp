/*
 * Tests the solver on shuffled fields and small hand-made ones, and the pour rule of SortState on
 * one pair of bottles. Shortest search is compared with breadth-first search, and the weighted
 * search with the shortest. Solutions are replayed pour by pour on the original field, so a wrong
 * bottle index shows up as well as a wrong length.
 */
#include "tools/levelgen/SortSolver.h"

#include <gtest/gtest.h>

#include "tools/levelgen/Rng.h"

namespace levelgen {
namespace {

std::vector<Glass> RandomField(int colours, int empties, std::uint64_t seed) {
  Rng rng(seed);
  std::vector<int> cubes;
  for (int c = 0; c < colours; ++c) {
    // Four cubes of each colour and bottles of four: the colours fill exactly as many bottles as
    // there are colours, and the empty ones are added on top.
    cubes.insert(cubes.end(), 4, c);
  }
  rng.Shuffle(cubes);
  std::vector<Glass> glasses;
  for (int b = 0; b < colours; ++b) {
    glasses.push_back(Glass{{cubes.begin() + 4 * b, cubes.begin() + 4 * b + 4}});
  }
  glasses.insert(glasses.end(), static_cast<std::size_t>(empties), Glass{{-1, -1, -1, -1}});
  return glasses;
}

// Replays the moves on the real field under the game's pour rule.
bool Replays(SortState field, const std::vector<SortMove>& moves) {
  for (const auto& move : moves) {
    // Pour does not check the rule itself, so each move has to pass CanPour first.
    if (!field.CanPour(move.from, move.to)) {
      return false;
    }
    field.Pour(move.from, move.to);
  }
  return field.IsSolved();
}

TEST(SortSolverTest, ShortestSearchMatchesBreadthFirstAndReplays) {
  // Breadth-first (weight 0) is the plain definition of shortest; the bounded search must agree.
  for (int colours = 2; colours <= 5; ++colours) {
    for (int empties = 1; empties <= 2; ++empties) {
      for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        const auto field = SortState::FromGlasses(RandomField(colours, empties, seed));
        const auto breadthFirst = SortSolver({0, 5'000'000, 500}).Solve(field);
        const auto bounded = SortSolver({1, 5'000'000, 500}).Solve(field);
        SCOPED_TRACE(field.Describe());
        // Fields with a single empty bottle may have no solution; then both searches must say so,
        // and the length checks are skipped.
        ASSERT_EQ(bounded.outcome, breadthFirst.outcome);
        if (bounded.Solved()) {
          EXPECT_EQ(bounded.Length(), breadthFirst.Length());
          EXPECT_TRUE(bounded.shortest);
          EXPECT_TRUE(Replays(field, bounded.moves));
        }
      }
    }
  }
}

TEST(SortSolverTest, WeightedSearchFindsValidLongerOrEqualSolutions) {
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    const auto field = SortState::FromGlasses(RandomField(9, 2, seed));
    const auto shortest = SortSolver({1, 5'000'000, 500}).Solve(field);
    const auto fast = SortSolver({4, 5'000'000, 500}).Solve(field);
    ASSERT_TRUE(shortest.Solved());
    ASSERT_TRUE(fast.Solved());
    // Weight 4 gives no proof of shortness, so the flag stays false even when the length happens
    // to equal the shortest.
    EXPECT_FALSE(fast.shortest);
    EXPECT_GE(fast.Length(), shortest.Length());
    EXPECT_TRUE(Replays(field, fast.moves));
  }
}

TEST(SortSolverTest, ReportsUnsolvableFieldsAndLimits) {
  // Two interleaved full bottles and nowhere to pour: no move at all.
  const auto stuck = SortState::FromGlasses({Glass{{0, 1, 0, 1}}, Glass{{1, 0, 1, 0}}});
  EXPECT_EQ(SortSolver().Solve(stuck).outcome, SolveOutcome::Unsolvable);

  const auto field = SortState::FromGlasses(RandomField(4, 2, 3));
  const int length = SortSolver().Solve(field).Length();
  // The limit is inclusive: exactly `length` moves still pass, and one fewer makes the same field
  // unsolvable.
  EXPECT_TRUE(SortSolver({1, 1'000'000, length}).Solve(field).Solved());
  EXPECT_EQ(SortSolver({1, 1'000'000, length - 1}).Solve(field).outcome, SolveOutcome::Unsolvable);
  // The budget of 3 states is exceeded while the search has barely begun, and that must be told
  // apart from a field without a solution.
  EXPECT_EQ(SortSolver({0, 3, 500}).Solve(field).outcome, SolveOutcome::OutOfBudget);
}

TEST(SortSolverTest, SolvedFieldNeedsNoMoves) {
  const auto solved = SortState::FromGlasses({Glass{{2, 2, 2, 2}}, Glass{{-1, -1, -1, -1}}});
  const auto solution = SortSolver().Solve(solved);
  ASSERT_TRUE(solution.Solved());
  // The start is itself the goal, so the parent chain holds one state and no pour is made.
  EXPECT_EQ(solution.Length(), 0);
}

TEST(SortStateTest, PoursTheTopRunAsFarAsItFits) {
  // Top run of three onto a bottle with one free slot under the same colour: one cube moves.
  auto field = SortState::FromGlasses({Glass{{0, 1, 1, 1}}, Glass{{2, 0, 1, -1}}});
  ASSERT_TRUE(field.CanPour(0, 1));
  EXPECT_EQ(field.Pour(0, 1), 1);
  // Letters stand for colour ids from a = 0, bottom first, and a dot is a free slot.
  EXPECT_EQ(field.Describe(), "[abb.][cabb]");
  // The way back is legal: b lies on top of both bottles and the first now has one free slot.
  EXPECT_TRUE(field.CanPour(1, 0));
  EXPECT_FALSE(field.CanPour(0, 1));  // the target is full now
}

}  // namespace
}  // namespace levelgen
