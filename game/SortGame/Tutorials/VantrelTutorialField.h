/*
 * Declares the adapter that offers the level provider and the bottle selection to tutorials as an
 * ISortTutorialField. It subscribes to the selection for its whole life and repeats what it hears
 * through four events of its own. Those subscriptions point back at this object, so it has to stay
 * at one address until its destructor removes them.
 */
#pragma once

#include <memory>

#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/SortGame/Tutorials/ISortTutorialField.h"
#include "game/SortGame/Views/BottleSelection.h"
#include "game/SortGame/Views/VantrelLevel.h"

namespace Game {

// The tutorials' view of the sort level in play, through the main camera.
class VantrelTutorialField final : public ISortTutorialField {
 public:
  VantrelTutorialField(std::shared_ptr<ILevelViewProvider<VantrelLevel>> level,
                       std::shared_ptr<BottleSelection> selection);
  ~VantrelTutorialField() override;
  // A copy would hold the same listener ids and remove them a second time. Deleting these also
  // leaves the class without implicit moves.
  VantrelTutorialField(const VantrelTutorialField&) = delete;
  VantrelTutorialField& operator=(const VantrelTutorialField&) = delete;

  int BottleCount() const override;
  Top TopOf(int bottle) const override;
  std::optional<std::int32_t> HeldColor() const override;
  void SetBlocked(int bottle, bool blocked) override;
  engine::Vector3 PointingPosition(int bottle) const override;
  engine::Vector3 MarkerPosition(int bottle) const override;

  engine::UiEvent<int>& OnBottleSelected() override { return bottleSelected_; }
  engine::UiEvent<>& OnCubeTakenAway() override { return cubeTakenAway_; }
  engine::UiEvent<>& OnCubePutInAnotherBottle() override { return cubePutInAnother_; }
  engine::UiEvent<>& OnCubePut() override { return cubePut_; }

 private:
  // Null for an index outside the level or while there is no level, so callers check the result.
  Bottle* BottleAt(int bottle) const;
  // The middle of the bottle's near or far edge on the ground, as the overlay canvas places it.
  engine::Vector3 ScreenPoint(int bottle, bool farEdge) const;

  std::shared_ptr<ILevelViewProvider<VantrelLevel>> level_;
  // Shared ownership keeps the selection alive until the destructor has unsubscribed.
  std::shared_ptr<BottleSelection> selection_;
  engine::UiEvent<int> bottleSelected_;
  engine::UiEvent<> cubeTakenAway_;
  engine::UiEvent<> cubePutInAnother_;
  engine::UiEvent<> cubePut_;
  engine::UiEvent<Bottle&>::ListenerId selectedId_ = 0;
  engine::UiEvent<SortCube&, Bottle&>::ListenerId takenId_ = 0;
  engine::UiEvent<Bottle&>::ListenerId putInAnotherId_ = 0;
  engine::UiEvent<>::ListenerId putId_ = 0;
};

}  // namespace Game
