/*
 * Prepares a level's record, builds its bottles from it and announces the result. InitializeLevel
 * runs the whole path; a rebuild may call TakeAcceptedTimeAttackBottle and then Spawn, which
 * reuses the stored record. SetParts must come before, or Spawn builds nothing.
 */
#include "game/SortGame/Views/LevelInitialization.h"

#include "engine/tweens/Tweens.h"
#include "game/Shared/ShellSignals.h"
#include "game/SortGame/Rules/SortLevelPreparation.h"
#include "game/SortGame/SortSignals.h"
#include "game/SortGame/Views/Bottle.h"
#include "game/SortGame/Views/BottleSetup.h"
#include "game/SortGame/Views/VantrelLevel.h"

namespace Game {
namespace {

constexpr float kSecondLayoutDelay = 0.05f;

}  // namespace

void LevelInitialization::SetParts(VantrelLevel* level, BottleSetup* setup) {
  level_ = engine::MakeWeak(level);
  setup_ = engine::MakeWeak(setup);
}

// An extra bottle the time attack's offer gave for the whole level is added to every build of it.
void LevelInitialization::InitializeLevel(const std::string& levelId, int levelNum) {
  lastSaves_ = saver_ ? saver_->GetLastSave() : nullptr;
  PrepareContent(levelId);
  if (lastSaves_ && lastSaves_->IsLimitedByMoves()) {
    // The level starts afresh, so a save with 7 of 20 moves left goes back to 20.
    lastSaves_->Parameters.Moves.MovesLeft = lastSaves_->Parameters.Moves.Quantity;
  }
  currentLevelNumber_ = levelNum;
  Spawn();
  // Fired after Spawn, so listeners find the record and level number already set.
  signalBus_->Fire<LevelCreated>();
  signalBus_->Fire<ResetSortLevelModel>();
  signalBus_->Fire<SortLevelViewUpdated>();
}

void LevelInitialization::PrepareContent(const std::string& levelId) {
  const TimeAttackExtraBottle extraBottle = timeAttack_ ? timeAttack_->ExtraBottle() : TimeAttackExtraBottle{};
  const int emptyBottleCapacity =
      capability_ ? capability_->GetMaxBottleCapacity() : SortLevelPreparation::kMaxBottleCapacity;
  currentSortLevelContent_ =
      SortLevelPreparation::Prepare(loading_->LoadLevelContent(levelId), levelId, extraBottle, emptyBottleCapacity);
  // Written after Prepare, so an exception there leaves the previous id and flag in place.
  levelId_ = levelId;
  timeAttackBottleBuilt_ = extraBottle.Applies();
}

void LevelInitialization::TakeAcceptedTimeAttackBottle() {
  // Once the extra bottle is in the record the flag stops a second preparation.
  if (!timeAttack_ || timeAttackBottleBuilt_ || levelId_.empty() || !timeAttack_->ExtraBottle().Applies()) return;
  PrepareContent(levelId_);
}

void LevelInitialization::Spawn() {
  VantrelLevel* level = level_.Get();
  BottleSetup* setup = setup_.Get();
  if (level == nullptr || setup == nullptr) return;
  // The record is dereferenced unchecked, so PrepareContent must have succeeded before.
  const std::vector<Glass>& glasses = currentSortLevelContent_->Glasses;
  level->Initialize(static_cast<int>(glasses.size()));
  // Fetched after Initialize, which is given the number of glasses to build for.
  const std::vector<Bottle*> bottles = level->Bottles();
  for (std::size_t i = 0; i < glasses.size() && i < bottles.size(); ++i) {
    bottles[i]->Initialize(glasses[i], static_cast<int>(glasses[i].Colors.size()));
  }
  setup->Setup();
  // Held weakly, as the setup may be destroyed before the delayed pass runs.
  engine::WeakRef<BottleSetup> later = engine::MakeWeak(setup);
  secondPass_ = engine::Tweens::DelayedCall(
                    kSecondLayoutDelay,
                    [later] {
                      if (BottleSetup* again = later.Get()) again->Setup();
                    },
                    true)
                    .SetTarget(*this);
}

}  // namespace Game
