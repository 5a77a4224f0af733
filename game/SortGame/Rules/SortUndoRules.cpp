/*
 * Finds the last pour by comparing cube counts in the snapshot history, reverts it on the field,
 * and computes the undo stock at a restart or level start. FindStep only reads the history and
 * Revert only changes the field, so the caller has to drop the two snapshots afterwards.
 */
#include "game/SortGame/Rules/SortUndoRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game {
namespace {

int CubeCount(const Glass& glass) { return GlassExtension::GetGlassLength(glass.Colors); }

// The pair of bottles that differ between two snapshots; later glasses overwrite earlier ones.
std::optional<UndoStep> Compare(const LevelContent& older, const LevelContent& newest) {
  // Named for the undo's direction: putIn is the glass that lost cubes and gets them back, takeOut
  // the one that gained them.
  const Glass* putIn = nullptr;
  const Glass* takeOut = nullptr;
  int cubes = 0;
  const std::size_t shared = std::min(older.Glasses.size(), newest.Glasses.size());
  for (std::size_t i = 0; i < shared; ++i) {
    const int difference = CubeCount(newest.Glasses[i]) - CubeCount(older.Glasses[i]);
    if (difference < 0) putIn = &newest.Glasses[i];
    if (difference > 0) {
      takeOut = &newest.Glasses[i];
      cubes = difference;
    }
  }
  // A pour needs both sides; a glass that only gained or only lost cubes is no step.
  if (putIn == nullptr || takeOut == nullptr) return std::nullopt;
  return UndoStep{takeOut->Position, putIn->Position, cubes, nullptr, nullptr};
}

}  // namespace

std::optional<UndoStep> SortUndoRules::FindStep(const std::vector<std::shared_ptr<LevelContent>>& states,
                                                int levelNumber) {
  if (states.size() < 2) return std::nullopt;
  const std::shared_ptr<LevelContent>& newest = states.back();
  // Walks back from the snapshot before the newest: with three states, k = 1 is index 1 and k = 2
  // is index 0.
  for (std::size_t k = 1; k < states.size(); ++k) {
    const std::shared_ptr<LevelContent>& older = states[states.size() - 1 - k];
    if (older->Level != levelNumber) return std::nullopt;
    std::optional<UndoStep> step = Compare(*older, *newest);
    if (step) {
      step->older = older;
      step->newest = newest;
      return step;
    }
  }
  return std::nullopt;
}

void SortUndoRules::Revert(SortField& field, const UndoStep& step) {
  BottleStack& source = field.Bottles().at(static_cast<std::size_t>(step.takeOutPosition));
  if (source.Completed()) source.UnComplete();
  field.MoveCubes(step.takeOutPosition, step.putInPosition, step.cubes);
}

int SortUndoRules::StockFromFloat(float value) {
  // NaN and out-of-range values must be caught before the cast, as converting them to int is
  // undefined.
  if (std::isnan(value) || value <= 0.0f) return 0;
  // 2^31 is the first float past INT_MAX.
  if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

int SortUndoRules::StockAfterRestart(UndoRestartType type, float value, int stock) {
  switch (type) {
    case UndoRestartType::UseLowestPlayerOrRestart:
      // The argument order matters: std::min returns its first argument when the comparison fails,
      // so a NaN value stays NaN and becomes 0 instead of the stock.
      return StockFromFloat(std::min(value, static_cast<float>(stock)));
    case UndoRestartType::UseMult:
      return StockFromFloat(value * static_cast<float>(stock));
    case UndoRestartType::UseStrictCounter:
      return StockFromFloat(value);
    default:
      return stock;
  }
}

UndoLevelStart SortUndoRules::AtLevelStart(int stock, int defaultUndoCount, bool challengeRunning, bool levelContinued) {
  const bool fresh = !challengeRunning && !levelContinued;
  return {fresh ? defaultUndoCount : stock, stock};
}

}  // namespace Game
