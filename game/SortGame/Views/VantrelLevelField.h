#pragma once

#include <memory>
#include <optional>

#include "engine/di/Lazy.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/SortGame/Boosters/ISortLevelField.h"
#include "game/SortGame/Boosters/SortPourEvents.h"
#include "game/SortGame/Views/BottleSelection.h"
#include "game/SortGame/Views/SortBottleAnimations.h"
#include "game/SortGame/Views/VantrelLevel.h"

namespace Game {

// The sort level in play as the boosters see it: its bottles through the level view provider, the undo's
// pour through the bottle selection, added bottles growing in through the bottle animations (taken at
// first use: they wait on the score, which reads the field); the selection's pours and the completed
// bottles go on to the pour events.
class VantrelLevelField final : public ISortLevelField {
 public:
  VantrelLevelField(std::shared_ptr<ILevelViewProvider<VantrelLevel>> levels,
                    std::shared_ptr<BottleSelection> selection, std::shared_ptr<SortPourEvents> pours,
                    engine::Lazy<SortBottleAnimations> animations, std::shared_ptr<engine::SignalBus> signalBus);
  ~VantrelLevelField() override;
  VantrelLevelField(const VantrelLevelField&) = delete;
  VantrelLevelField& operator=(const VantrelLevelField&) = delete;

  bool HasLevel() const override;
  const LevelContent& Content() const override;
  // The level's field.
  const SortField& Field() const override;
  bool CubesMoving() const override { return selection_->LastMoveRunning(); }
  void RevertPour(int from, int to, int cubes) override;
  void WidenLastBottle(int slots) override;
  void AddEmptyBottle(int slots) override;
  void Rebuild() override;
  // Kept beside the field.
  CubeCovers& Covers() override;
  void ShowCovers() override;

 private:
  VantrelLevel& Level() const;

  std::shared_ptr<ILevelViewProvider<VantrelLevel>> levels_;
  std::shared_ptr<BottleSelection> selection_;
  std::shared_ptr<SortPourEvents> pours_;
  engine::Lazy<SortBottleAnimations> animations_;
  engine::UiEvent<>::ListenerId pourFinished_ = 0;
  engine::UiEvent<Bottle&, Bottle&, int>::ListenerId cubesPoured_ = 0;
  engine::Subscription bottleCompleted_;
  std::optional<CubeCovers> covers_;
  // The level the covers were laid out for; another level starts with its cubes uncovered.
  engine::WeakRef<VantrelLevel> coversFor_;
};

}  // namespace Game
