/*
 * Checks that generating in two halves, Draw ahead and Choose later, keeps the same levels as
 * drawing each attempt when it is needed, and that ForEachInParallel covers its range. The
 * comparisons rest on copies of one Rng giving the same sequence, and on each side having its own
 * set of used fields, because Choose adds to the set it is given.
 */
#include "tools/levelgen/SortLevelGenerator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "tools/levelgen/Parallel.h"

namespace levelgen {
namespace {

// Choosing from nothing drawn draws every attempt on the way, one after another: the sequential run the
// drawing ahead (on other threads) must not change.
GeneratedSortLevel ChosenInSequence(const SortLevelGenerator& generator, const SortDifficulty& difficulty, Rng rng,
                                    std::unordered_set<std::string>& used) {
  // The stream is a copy, so the caller's one stays at its start and can serve both runs.
  SortAttempts none{{}, rng};
  return generator.Choose(difficulty, none, used);
}

void ExpectSameLevel(const GeneratedSortLevel& drawnAhead, const GeneratedSortLevel& inSequence, int number) {
  // Fatal, because the loop indexes both lists by the first one's size; it leaves this helper
  // only, and the calling test goes on.
  ASSERT_EQ(drawnAhead.content.Glasses.size(), inSequence.content.Glasses.size()) << "level " << number;
  for (std::size_t i = 0; i < drawnAhead.content.Glasses.size(); ++i) {
    EXPECT_EQ(drawnAhead.content.Glasses[i].Colors, inSequence.content.Glasses[i].Colors) << "level " << number;
  }
  EXPECT_EQ(drawnAhead.solutionLength, inSequence.solutionLength) << "level " << number;
}

TEST(SortLevelGeneratorTest, AttemptsDrawnAheadKeepTheLevelsASequentialRunKeeps) {
  const SortLevelGenerator generator;
  std::unordered_set<std::string> usedAhead;
  std::unordered_set<std::string> usedInSequence;
  // Levels 3 to 40 cross four bands, from three colours up to six.
  for (int number = 3; number <= 40; ++number) {
    const auto difficulty = SortDifficulty::ForLevel(number);
    const Rng rng = Rng::ForItem(7, 1, static_cast<std::uint64_t>(number));
    SortAttempts drawn = generator.Draw(difficulty, rng);
    // The two arguments may be evaluated in either order, which does no harm as they share no
    // changing state. Both sets live across the loop, so later levels meet the fields taken by
    // earlier ones.
    ExpectSameLevel(generator.Choose(difficulty, drawn, usedAhead),
                    ChosenInSequence(generator, difficulty, rng, usedInSequence), number);
  }
  EXPECT_EQ(usedAhead, usedInSequence);
}

// Fields the levels before already took are passed over, and the stream goes on past what was drawn ahead.
TEST(SortLevelGeneratorTest, FieldsTakenBeforeMakeChoosingDrawOnFromTheStream) {
  const SortLevelGenerator generator;
  const auto difficulty = SortDifficulty::ForLevel(3);
  const Rng rng(11);
  SortAttempts drawn = generator.Draw(difficulty, rng);
  std::unordered_set<std::string> used;
  for (const auto& attempt : drawn.attempts) {
    // A solved attempt has its key filled in. Level 3 wants nine candidates and drawing stops at
    // the ninth solvable one, so refusing four leaves too few and Choose has to draw more.
    if (attempt.solved && used.size() < 4) used.insert(attempt.key);
  }
  // Copied before Choose adds its own field, so both runs start from the same refusals.
  std::unordered_set<std::string> usedInSequence = used;
  const std::size_t drawnAhead = drawn.attempts.size();
  const auto chosen = generator.Choose(difficulty, drawn, used);
  EXPECT_GT(drawn.attempts.size(), drawnAhead);
  ExpectSameLevel(chosen, ChosenInSequence(generator, difficulty, rng, usedInSequence), 3);
  EXPECT_EQ(used, usedInSequence);
}

TEST(ForEachInParallelTest, RunsEveryIndexOnceAndRethrowsAFailure) {
  // Each index has its own counter, atomic since the calls may come from different threads; a
  // skipped index would leave 0 and a repeated one 2.
  std::vector<std::atomic<int>> runs(500);
  ForEachInParallel(runs.size(), [&](std::size_t i) { ++runs[i]; });
  for (const auto& count : runs) EXPECT_EQ(count.load(), 1);

  EXPECT_THROW(ForEachInParallel(100,
                                 [](std::size_t i) {
                                   if (i == 42) throw std::runtime_error("no level");
                                 }),
               std::runtime_error);
  ForEachInParallel(0, [](std::size_t) { FAIL() << "no index to run"; });
}

}  // namespace
}  // namespace levelgen
