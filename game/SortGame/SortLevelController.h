#pragma once

#include <memory>

#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/ILevelProvider.h"
#include "game/SortGame/SortLevelModel.h"

namespace Game {

// The operations on the state history. It grows only in plain sort play; snapshots of another level than
// the current one are never offered.
class SortLevelController {
 public:
  SortLevelController(std::shared_ptr<SortLevelModel> model, std::shared_ptr<ILevelProvider> levels,
                      std::shared_ptr<const IChallengesLevelProvider> challenges);

  // Appends the snapshot in the sort mode outside challenges; returns whether it did, which is when
  // `SortLevelModelUpdated` follows.
  bool Update(std::shared_ptr<LevelContent> snapshot);
  void Reset();

  // A snapshot before the last one, of the current level.
  bool HaveState(int stateIndex) const;
  bool HavePreviousState() const;
  // The snapshot `stepsBack` before the last, when HaveState holds for it (0 is always none).
  std::shared_ptr<LevelContent> GetPreviousState(int stepsBack) const;
  std::shared_ptr<LevelContent> GetLastState() const;
  int ModelStatesCount() const { return static_cast<int>(model_->LevelStates.size()); }
  bool HaveAnyStateForCurrentLevel() const;
  // Outside challenges: that very snapshot, or the one before the last.
  void RemoveState(const std::shared_ptr<LevelContent>& state);
  void RemovePreviousState();

 private:
  bool ChallengeActive() const { return challenges_->Active(); }
  int CurrentLevelNumber() const { return levels_->CurrentLevelNumber(); }

  std::shared_ptr<SortLevelModel> model_;
  std::shared_ptr<ILevelProvider> levels_;
  std::shared_ptr<const IChallengesLevelProvider> challenges_;
};

}  // namespace Game
