/*
 * Decides whether a sort level is well formed and can be won, and reports what stands in the way
 * as messages. CheckSortLevel goes from form to solver to a replay of the solver's moves, each
 * stage relying on the one before. The tutorial checks instead make the guided pour on the packed
 * field and ask whether the rest can still be solved. Both ways share SolveWithFallback, so a
 * level and a tutorial are held to the same search limits.
 */
#include "tools/levelgen/SortLevelRules.h"

#include <algorithm>

#include "game/SortGame/Rules/SortField.h"
#include "game/SortGame/Rules/SortLevelPreparation.h"
#include "tools/levelgen/ContentJson.h"

namespace levelgen {

namespace {

void CheckSwitch(int value, const char* name, std::vector<std::string>& problems) {
  if (value != 0 && value != 1) {
    problems.push_back(std::string("\"") + name + "\" \"En\" is " + std::to_string(value) + ", not 0 or 1");
  }
}

// Goes on after a problem, so one call lists as many as it can find; CheckSortLevel solves only
// when the list stays empty.
void CheckForm(const LevelContent& level, const SortRules& rules, std::vector<std::string>& problems) {
  try {
    Game::SortLevelPreparation::CheckPlayable(level);  // what the game refuses to build
  } catch (const std::invalid_argument& error) {
    problems.push_back(error.what());
  }
  if (level.EmptyBottles < 0) {
    problems.push_back("\"Em\" is negative");
  }
  const auto glasses = PlayedGlasses(level);
  if (static_cast<int>(glasses.size()) > rules.maxBottles) {
    problems.push_back(std::to_string(glasses.size()) + " bottles, more than " + std::to_string(rules.maxBottles));
  }
  std::vector<int> counts(static_cast<std::size_t>(rules.cubeSkinColours), 0);
  for (const auto& glass : glasses) {
    if (static_cast<int>(glass.Colors.size()) != rules.capacity) {
      problems.push_back("a glass of capacity " + std::to_string(glass.Colors.size()));
    }
    for (int colour : glass.Colors) {
      // -1 is an empty place in a glass: allowed, but not counted as a cube.
      if (colour < -1 || colour >= rules.cubeSkinColours) {
        problems.push_back("colour id " + std::to_string(colour) + " outside the cube skin's " +
                           std::to_string(rules.cubeSkinColours) + " colours");
      } else if (colour >= 0) {
        // Only ids inside the palette get here, so the index stays within counts.
        ++counts[static_cast<std::size_t>(colour)];
      }
    }
  }
  for (std::size_t colour = 0; colour < counts.size(); ++colour) {
    // With a capacity of 4, 8 cubes fill two bottles but 6 leave two over, and such a colour can
    // never be completed. An unused colour has 0 and passes.
    if (counts[colour] % rules.capacity != 0) {
      problems.push_back("colour " + std::to_string(colour) + " has " + std::to_string(counts[colour]) +
                         " cubes, which fill no whole bottles");
    }
  }
  const auto& parameters = level.Parameters;
  CheckSwitch(parameters.Time.IsEnabled, "Tim", problems);
  CheckSwitch(parameters.Moves.IsEnabled, "Mov", problems);
  CheckSwitch(parameters.Hidden.IsEnabled, "Hi", problems);
  // The amount matters only while its limit is switched on, so a level without the limit may hold
  // 0 there.
  if (level.IsLimitedByTime() && parameters.Time.Seconds <= 0) {
    problems.push_back("a time limit of " + std::to_string(parameters.Time.Seconds) + " s");
  }
  if (level.IsLimitedByMoves() && parameters.Moves.Quantity <= 0) {
    problems.push_back("a moves limit of " + std::to_string(parameters.Moves.Quantity));
  }
}

// The any-colour rule of challenges: a cube goes onto whatever colour is on top of a bottle with room.
bool TakesAnyColour(std::uint32_t target, std::uint32_t source) {
  // An empty source has no top colour to offer, so it is ruled out before the colours are read.
  return !SortState::IsEmpty(source) && Game::PourRules::CanTake(SortState::Count(target), SortState::Capacity(target),
                                                                 SortState::TopColour(target),
                                                                 SortState::TopColour(source), true);
}

// The field after the guided pour, or a problem when the pour is not allowed; the pour moves the top run of
// one colour, as many cubes as fit.
bool GuidedPour(const LevelContent& level, int from, int to, bool anyColour, int minBottles, SortState& field,
                std::vector<std::string>& problems) {
  try {
    field = SortState::FromGlasses(PlayedGlasses(level));
  } catch (const ContentError& error) {
    problems.push_back(error.what());
    return false;
  }
  // Indices start at 0, so a pour from 1 to 2 needs three bottles; minBottles can raise that. This
  // must come before the two bottles are read.
  const int needed = std::max({from + 1, to + 1, minBottles});
  if (field.BottleCount() < needed) {
    problems.push_back("the tutorial needs at least " + std::to_string(needed) + " bottles");
    return false;
  }
  const auto source = field.Bottles()[static_cast<std::size_t>(from)];
  const auto target = field.Bottles()[static_cast<std::size_t>(to)];
  const bool allowed = anyColour ? TakesAnyColour(target, source) : field.CanPour(from, to);
  if (!allowed) {
    problems.push_back("the guided pour from bottle " + std::to_string(from + 1) + " to bottle " +
                       std::to_string(to + 1) + " is not allowed");
    return false;
  }
  // The pour works on a copy of the bottles, while source and target keep the words from before
  // it, from which the number of cubes is taken. A top run of two cubes above a target with room
  // for one moves one cube.
  auto bottles = field.Bottles();
  SortState::PourWords(bottles[static_cast<std::size_t>(from)], bottles[static_cast<std::size_t>(to)],
                       SortState::PourCount(source, target));
  field = SortState(std::move(bottles));
  return true;
}

// The solver works on packed bottles; its line must also win when played through the game's rule book.
void ReplayThroughRuleBook(const LevelContent& level, const std::vector<SortMove>& moves,
                           std::vector<std::string>& problems) {
  // The moves are played in order from the level's own glasses, with the any-colour rule off.
  Game::SortField field(PlayedGlasses(level));
  for (std::size_t i = 0; i < moves.size(); ++i) {
    // Asked before each move, so the replay ends at the first pour the game would refuse.
    if (!field.CanPour(moves[i].from, moves[i].to, false)) {
      problems.push_back("the solution's move " + std::to_string(i + 1) + " breaks the game's pour rule");
      return;
    }
    field.Move(moves[i].from, moves[i].to, false);
  }
  if (!field.AllBottlesCompleted()) {
    problems.push_back("the solution does not win when played through the game's rules");
  }
}

void RequireSolvable(const SortState& field, const SortRules& rules, const char* when,
                     std::vector<std::string>& problems) {
  // A search that runs out of budget also counts as not solvable here: a tutorial needs a solution
  // that was actually found.
  if (!SolveWithFallback(field, rules, rules.shortest.maxLength).Solved()) {
    problems.push_back(std::string("not solvable ") + when);
  }
}

}  // namespace

// The fallback options are tried only when the first search ran out of budget; a definite answer,
// yes or no, is returned as it is. The fallback starts again from the same state.
SortSolution SolveWithFallback(const SortState& state, const SortRules& rules, int maxLength) {
  auto options = rules.shortest;
  options.maxLength = maxLength;
  auto solution = SortSolver(options).Solve(state);
  if (solution.outcome == SolveOutcome::OutOfBudget) {
    options = rules.fallback;
    // Set again because the fallback options bring their own length, and a moves limit has to bind
    // both searches.
    options.maxLength = maxLength;
    solution = SortSolver(options).Solve(state);
  }
  return solution;
}

SortLevelReport CheckSortLevel(const LevelContent& level, const SortRules& rules) {
  SortLevelReport report;
  CheckForm(level, rules, report.problems);
  if (!report.problems.empty()) {
    return report;
  }
  // A moves limit becomes the search bound, so with a limit of 20 a level that needs 21 moves is
  // reported as not solvable.
  const int maxLength = level.IsLimitedByMoves() ? level.Parameters.Moves.Quantity : rules.shortest.maxLength;
  const auto solution = SolveWithFallback(SortState::FromGlasses(PlayedGlasses(level)), rules, maxLength);
  if (!solution.Solved()) {
    // Running out of states proves nothing about the level, so it gets its own message.
    const bool unknown = solution.outcome == SolveOutcome::OutOfBudget;
    report.problems.push_back(unknown ? "the solver ran out of states before proving it solvable"
                              : level.IsLimitedByMoves()
                                  ? "not solvable within its moves limit of " + std::to_string(maxLength)
                                  : "not solvable");
    return report;
  }
  // A failed replay adds a problem, but the length is still filled in; callers have to look at the
  // problems first.
  ReplayThroughRuleBook(level, solution.moves, report.problems);
  report.solutionLength = solution.Length();
  report.shortest = solution.shortest;
  return report;
}

std::vector<std::string> FirstTutorialProblems(const LevelContent& level, const SortRules& rules) {
  std::vector<std::string> problems;
  SortState field({});
  // Pours the second bottle into the first under the ordinary colour rule.
  if (!GuidedPour(level, 1, 0, false, 0, field, problems)) {
    return problems;
  }
  auto bottles = field.Bottles();
  // In the first tutorial level the single cube of bottle 2 fills bottle 1, which leaves bottle 2
  // empty as needed.
  if (!SortState::IsEmpty(bottles[1])) {
    problems.push_back("the guided pour leaves cubes in bottle 2, which stays blocked");
    return problems;
  }
  // Taken out of the field so that the solver cannot use the blocked bottle as free room. It is
  // empty by now, so no cubes are lost.
  bottles.erase(bottles.begin() + 1);
  RequireSolvable(SortState(std::move(bottles)), rules, "with bottle 2 blocked after the guided pour", problems);
  return problems;
}

std::vector<std::string> SecondTutorialProblems(const LevelContent& level, const SortRules& rules) {
  std::vector<std::string> problems;
  SortState field({});
  // From the second bottle to the third: in the second tutorial level two cubes of colour 0 move,
  // leaving one cube of colour 1 behind.
  if (GuidedPour(level, 1, 2, false, 0, field, problems)) {
    RequireSolvable(field, rules, "after the guided pour", problems);
  }
  return problems;
}

std::vector<std::string> ChallengeTutorialProblems(const LevelContent& level, const SortRules& rules) {
  std::vector<std::string> problems;
  SortState field({});
  // The only guided pour made with the any-colour rule, and the only one that asks for at least
  // four bottles.
  if (!GuidedPour(level, 1, 0, true, 4, field, problems)) {
    return problems;
  }
  // Built again from the level because field already holds the bottles after the pour.
  const auto start = SortState::FromGlasses(PlayedGlasses(level));
  // If the ordinary rule allowed this pour as well, the tutorial would not show what the
  // challenge's rule adds.
  if (start.CanPour(1, 0)) {
    problems.push_back("the guided pour from bottle 2 to bottle 1 needs no any-colour rule");
  }
  RequireSolvable(field, rules, "after the guided pour", problems);
  return problems;
}

}  // namespace levelgen
