#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/SortGame/Rules/LevelContent.h"
#include "game/SortGame/Rules/SortBoosterConfigs.h"
#include "game/SortGame/Rules/SortField.h"

namespace Game {

// What one undo takes back: `cubes` cubes go from the bottle at `takeOutPosition` (the one that gained
// them) back into the bottle at `putInPosition`; the two snapshots compared then leave the history.
struct UndoStep {
  int takeOutPosition = 0;
  int putInPosition = 0;
  int cubes = 0;
  std::shared_ptr<LevelContent> older;
  std::shared_ptr<LevelContent> newest;
};

// The stock after a level start, and the value analytics reads as the stock the level began with.
struct UndoLevelStart {
  int stock = 0;
  int undoOnLevelStart = 0;
};

// The undo's rules on the state history and on the stock.
class SortUndoRules {
 public:
  // Compares the newest snapshot with each older one of `levelNumber`, newest first, until a bottle lost
  // cubes and another gained them; bottles only the newest has (added since) are skipped. None when an
  // older snapshot of another level comes first or nothing differs.
  static std::optional<UndoStep> FindStep(const std::vector<std::shared_ptr<LevelContent>>& states, int levelNumber);
  // The undo's pour on the field: the bottle that gained the cubes is no longer complete, and exactly
  // `cubes` go back whatever the colour run or the free space allow.
  static void Revert(SortField& field, const UndoStep& step);

  // The stock after a restart, from `restartUndoValue` and the stock now. Never negative: a float result
  // is cut toward zero into 0 ... INT_MAX, NaN giving 0.
  static int StockAfterRestart(UndoRestartType type, float value, int stock);
  // A fresh plain level (not continued, no challenge) starts with the default stock; otherwise the stock
  // is carried over.
  static UndoLevelStart AtLevelStart(int stock, int defaultUndoCount, bool challengeRunning, bool levelContinued);
  static int StockFromFloat(float value);
};

}  // namespace Game
