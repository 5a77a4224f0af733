#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Tween.h"
#include "game/SortGame/Boosters/AdditionalBottleCapability.h"
#include "game/SortGame/Boosters/SortSaver.h"
#include "game/SortGame/ISortLevelLoadingService.h"
#include "game/SortGame/Rules/LevelContent.h"
#include "game/TimeAttack/TimeAttackExtraBottleService.h"

namespace Game {

class BottleSetup;
class VantrelLevel;

// Loads a sort level's record and spawns it: empty bottles completed, one bottle per glass filled with its
// cubes and laid out, then the level announced (LevelCreated, ResetSortLevelModel, SortLevelViewUpdated).
// A second layout pass follows 0.05 s later, once the bottles' bounds have settled.
class LevelInitialization final : public engine::Component {
 public:
  void Inject(std::shared_ptr<ISortLevelLoadingService> loading, std::shared_ptr<engine::SignalBus> signalBus,
              std::shared_ptr<SortSaver> saver, std::shared_ptr<IAdditionalBottleCapability> capability,
              std::vector<std::shared_ptr<TimeAttackExtraBottleService>> timeAttack) {
    loading_ = std::move(loading);
    signalBus_ = std::move(signalBus);
    saver_ = std::move(saver);
    capability_ = std::move(capability);
    timeAttack_ = timeAttack.empty() ? nullptr : std::move(timeAttack.front());
  }
  void SetParts(VantrelLevel* level, BottleSetup* setup);

  // Throws std::invalid_argument naming the id when there is no playable record for it.
  void InitializeLevel(const std::string& levelId, int levelNum);
  // The record being played; read by the state history's snapshot and the boosters.
  const std::shared_ptr<LevelContent>& CurrentSortLevelContent() const { return currentSortLevelContent_; }
  int CurrentLevelNumber() const { return currentLevelNumber_; }
  // The newest stored in-progress state when the level was built (none in a challenge); the moves
  // bookkeeping reads and writes its moves left. The level itself is always built from its record.
  const std::shared_ptr<LevelContent>& LastSaves() const { return lastSaves_; }
  // The record's bottles built and laid out again (after the old ones were destroyed, for a restart).
  void Spawn();
  // Before a rebuild: an extra bottle the time attack's offer gave while the level was played stays for its
  // later tries, so a level built without it is prepared again with it.
  void TakeAcceptedTimeAttackBottle();

 private:
  // The record prepared for play: checked, its empty bottles completed, the time attack's extra bottle added.
  void PrepareContent(const std::string& levelId);

  std::shared_ptr<ISortLevelLoadingService> loading_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<SortSaver> saver_;
  std::shared_ptr<IAdditionalBottleCapability> capability_;
  std::shared_ptr<TimeAttackExtraBottleService> timeAttack_;
  engine::WeakRef<VantrelLevel> level_;
  engine::WeakRef<BottleSetup> setup_;
  std::shared_ptr<LevelContent> currentSortLevelContent_;
  std::shared_ptr<LevelContent> lastSaves_;
  std::string levelId_;
  bool timeAttackBottleBuilt_ = false;
  int currentLevelNumber_ = 0;
  engine::Tween secondPass_;
};

}  // namespace Game
