#include "tools/levelgen/SortLevelGenerator.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "tools/levelgen/SortState.h"

namespace levelgen {

namespace {

struct Band {
  int firstLevel;
  int colours;
};

// Colours rise quickly at first and then slowly; within a band the rank of the chosen candidate rises.
constexpr Band kBands[] = {{3, 3}, {6, 4}, {13, 5}, {26, 6}, {51, 7}, {91, 8}, {151, 9}, {251, 10}, {451, 11}};
constexpr int kLastLevelOfCurve = 1000;

// The field as a multiset of bottles, so that the same level with its bottles in another order is
// known again.
std::string CanonicalKey(const LevelContent& level) {
  std::string key;
  for (auto word : SortState::FromGlasses(PlayedGlasses(level)).Canonical()) {
    key += std::to_string(word) + ',';
  }
  return key;
}

// Attempts made for one level before it gives up on finding its candidates.
int MaxAttempts(const SortDifficulty& difficulty) { return 50 * difficulty.candidates; }

LevelContent MakeLevel(std::vector<std::vector<int>> bottles, int emptyBottles) {
  LevelContent level;
  for (auto& colours : bottles) {
    colours.resize(4, -1);
    level.Glasses.push_back(Glass{std::move(colours)});
  }
  level.EmptyBottles = emptyBottles;
  return level;
}

}  // namespace

SortDifficulty SortDifficulty::ForLevel(int levelNumber) {
  const auto* band = std::begin(kBands);
  while (band + 1 != std::end(kBands) && levelNumber >= (band + 1)->firstLevel) {
    ++band;
  }
  const bool last = band + 1 == std::end(kBands);
  const int bandEnd = last ? kLastLevelOfCurve : (band + 1)->firstLevel - 1;
  const int bandLength = std::max(1, bandEnd - band->firstLevel);
  const double position = std::clamp(static_cast<double>(levelNumber - band->firstLevel) / bandLength, 0.0, 1.0);

  SortDifficulty difficulty;
  difficulty.colours = band->colours;
  difficulty.emptyBottles = 2;
  difficulty.lengthRank = last ? 0.1 + 0.9 * position : 0.15 + 0.7 * position;
  difficulty.candidates = last ? 16 : 9;
  return difficulty;
}

LevelContent SortLevelGenerator::RandomLevel(const SortDifficulty& difficulty, Rng& rng) const {
  std::vector<int> palette(static_cast<std::size_t>(rules_.cubeSkinColours));
  std::iota(palette.begin(), palette.end(), 0);
  rng.Shuffle(palette);
  std::vector<int> cubes;
  for (int c = 0; c < difficulty.colours; ++c) {
    cubes.insert(cubes.end(), static_cast<std::size_t>(rules_.capacity), palette[static_cast<std::size_t>(c)]);
  }
  rng.Shuffle(cubes);
  std::vector<std::vector<int>> bottles;
  for (std::size_t first = 0; first < cubes.size(); first += static_cast<std::size_t>(rules_.capacity)) {
    bottles.emplace_back(cubes.begin() + static_cast<std::ptrdiff_t>(first),
                         cubes.begin() + static_cast<std::ptrdiff_t>(first) + rules_.capacity);
  }
  return MakeLevel(std::move(bottles), difficulty.emptyBottles);
}

SortAttempt SortLevelGenerator::Attempt(const SortDifficulty& difficulty, Rng& rng) const {
  SortAttempt attempt;
  attempt.level = RandomLevel(difficulty, rng);
  const auto field = SortState::FromGlasses(PlayedGlasses(attempt.level));
  attempt.startsComplete = std::any_of(field.Bottles().begin(), field.Bottles().end(),
                                       [](std::uint32_t bottle) { return SortState::IsComplete(bottle); });
  if (attempt.startsComplete) return attempt;
  attempt.key = CanonicalKey(attempt.level);
  const auto solution = SolveWithFallback(field, rules_, rules_.shortest.maxLength);
  attempt.solved = solution.Solved();
  attempt.solutionLength = solution.Length();
  attempt.shortest = solution.shortest;
  return attempt;
}

SortAttempts SortLevelGenerator::Draw(const SortDifficulty& difficulty, Rng rng) const {
  SortAttempts drawn{{}, rng};
  int solvable = 0;
  while (static_cast<int>(drawn.attempts.size()) < MaxAttempts(difficulty) && solvable < difficulty.candidates) {
    drawn.attempts.push_back(Attempt(difficulty, drawn.rng));
    if (drawn.attempts.back().solved) ++solvable;
  }
  return drawn;
}

GeneratedSortLevel SortLevelGenerator::Choose(const SortDifficulty& difficulty, SortAttempts& drawn,
                                              std::unordered_set<std::string>& used) const {
  std::vector<GeneratedSortLevel> candidates;
  for (std::size_t at = 0;
       static_cast<int>(at) < MaxAttempts(difficulty) && static_cast<int>(candidates.size()) < difficulty.candidates;
       ++at) {
    if (at == drawn.attempts.size()) drawn.attempts.push_back(Attempt(difficulty, drawn.rng));
    const SortAttempt& attempt = drawn.attempts[at];
    if (attempt.startsComplete || used.count(attempt.key) != 0 || !attempt.solved) {
      continue;
    }
    candidates.push_back({attempt.level, attempt.solutionLength, attempt.shortest});
  }
  if (candidates.empty()) {
    throw std::runtime_error("no solvable sort level of " + std::to_string(difficulty.colours) + " colours found");
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const auto& a, const auto& b) { return a.solutionLength < b.solutionLength; });
  const auto index = static_cast<std::size_t>(difficulty.lengthRank * static_cast<double>(candidates.size() - 1) + 0.5);
  auto chosen = std::move(candidates[index]);
  used.insert(CanonicalKey(chosen.content));
  return chosen;
}

GeneratedSortLevel SortLevelGenerator::Generate(const SortDifficulty& difficulty, Rng& rng,
                                                std::unordered_set<std::string>& used) const {
  SortAttempts drawn = Draw(difficulty, rng);
  GeneratedSortLevel chosen = Choose(difficulty, drawn, used);
  rng = drawn.rng;
  return chosen;
}

LevelContent SortLevelGenerator::FirstTutorialLevel() {
  // One pour from the second bottle fills the first and empties the second; one more finishes.
  return MakeLevel({{0, 0, 0}, {0}, {1, 1}, {1, 1}}, 0);
}

LevelContent SortLevelGenerator::SecondTutorialLevel() {
  // The guided pour takes the two cubes of colour 0 from the second bottle onto the third, whose top is
  // that colour, while the first bottle shows another colour on top.
  return MakeLevel({{0, 1, 1, 1}, {1, 0, 0}, {0}}, 1);
}

LevelContent SortLevelGenerator::ChallengeTutorialLevel() {
  // The second bottle's top colour differs from the first's, and the first has room for one cube: the
  // guided pour moves one cube of colour 0 onto colour 2.
  return MakeLevel({{0, 1, 2}, {2, 0, 1, 0}, {1, 2, 0, 1}, {2}}, 1);
}

void SortLevelGenerator::ApplyLimits(LevelContent& level, int solutionLength) {
  auto& parameters = level.Parameters;
  const int number = level.Level;
  if (number >= 15 && number % 10 == 5) {
    parameters.Moves = {1, solutionLength + std::max(3, (solutionLength + 3) / 4)};
  } else if (number >= 25 && number % 10 == 8) {
    const int seconds = 20 + 4 * solutionLength;
    parameters.Time = {1, (seconds + 4) / 5 * 5};
  } else if (number >= 30 && number % 10 == 2) {
    parameters.Hidden = {1};
  }
}

}  // namespace levelgen
