#pragma once

#include <vector>

#include "game/SortGame/Rules/LevelContent.h"
#include "game/SortGame/Rules/SortField.h"

namespace Game {

// Which cubes of the sort field are shown covered, per bottle and per cube from the bottom up, kept beside
// the field through its pours. Covers are laid only when a hidden level is built or restarted; play only
// takes them away, an undo's pour too.
class CubeCovers {
 public:
  // Every cube uncovered.
  explicit CubeCovers(const SortField& field);

  // On a hidden level: every cube but each bottle's top one covered, the covers before wiped. A bottle of
  // one cube or none covers nothing.
  void CoverForLevel(const SortField& field, const LevelContent& level);
  // Bottles added to the field since (extra bottles) start uncovered.
  void Fit(const SortField& field);
  // After the field poured `cubes` from `from` to `to`: each moving cube, the cube it leaves on top of the
  // source and the target's top before it lands are uncovered.
  void OnPour(int from, int to, int cubes);
  void OnBottleCompleted(int bottle);

  // In the form SortField::Snapshot records.
  const std::vector<std::vector<bool>>& Hidden() const { return hidden_; }
  int CoveredCount() const;

 private:
  static void UncoverTop(std::vector<bool>& bottle);

  std::vector<std::vector<bool>> hidden_;
};

}  // namespace Game
