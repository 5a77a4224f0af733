#pragma once

#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/math/Vector.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/UiEvent.h"
#include "engine/world/Camera.h"
#include "game/Shared/Sounds/MordaneGameSounds.h"
#include "game/SortGame/Settings/SortBottleSelectionSettings.h"
#include "game/SortGame/Settings/SortLayersProvider.h"
#include "game/SortGame/Views/SortCubeAnimation.h"

namespace Game {

class Bottle;
class SortCube;

// The sort mode's tap logic: lift a bottle's top run, pour it onto another bottle as the bottles' field
// rules, change the lifted bottle or drop the run back. A move pours in the field when it starts and the cube
// views follow; its end (completion checks, OnCubePut) comes when its last cube lands. Several moves may fly
// at once.
class BottleSelection {
 public:
  enum class State { Unselected = 0, Selected = 1 };

  void Inject(std::shared_ptr<SortLayersProvider> layers, std::shared_ptr<SortCubeAnimation> animation,
              std::shared_ptr<SortBottleSelectionSettings> settings, std::shared_ptr<MordaneGameSounds> sounds,
              std::shared_ptr<engine::SignalBus> signalBus);

  // The tap rule for a tap at a screen point.
  void TryPickBottle(engine::Vector2 position, const engine::Camera& camera);
  // The tap rule for a tapped bottle.
  void OnBottleTapped(Bottle& bottle);
  void Select(Bottle& bottle);
  void SelectByUser(Bottle& bottle);
  void SelectByUndo(Bottle& bottle);
  void Unselect();
  void PutCubeInAnotherByUser(Bottle& bottle);
  engine::Sequence PutCubeInAnotherByUndo(Bottle& bottle, int cubesCount);

  State SelectionState() const { return state_; }
  Bottle* SelectedBottle() const { return selectedBottle_.Get(); }
  SortCube* SelectedCube() const { return selectedCube_.Get(); }
  // Whether the latest move's last cube is still flying.
  bool LastMoveRunning() const { return lastBlockSequence_.IsActive(); }

  engine::UiEvent<Bottle&>& OnBottleSelected() { return onBottleSelected_; }
  engine::UiEvent<SortCube&, Bottle&>& OnCubeTakenAway() { return onCubeTakenAway_; }
  engine::UiEvent<Bottle&>& OnCubePutInAnotherBottle() { return onCubePutInAnotherBottle_; }
  engine::UiEvent<>& OnCubePut() { return onCubePut_; }
  // Once per pour, a player's or an undo's, when its cubes have left the source for the target (the
  // stacks show the pour, the cubes are still on their way).
  engine::UiEvent<Bottle&, Bottle&, int>& OnCubesPoured() { return onCubesPoured_; }

 private:
  // The lifted run can pour into `target` by the field's rule.
  bool CanPourInto(const Bottle& target) const;
  void PutDown(SortCube* cube, Bottle* bottle);
  void PutDownRun(Bottle& bottle);
  engine::Sequence PutCubeInAnother(Bottle& target, bool byUndo, int cubesCount);
  void CompleteMove(engine::WeakRef<Bottle> target, int cubesInTarget);

  std::shared_ptr<SortLayersProvider> layers_;
  std::shared_ptr<SortCubeAnimation> animation_;
  std::shared_ptr<SortBottleSelectionSettings> settings_;
  std::shared_ptr<MordaneGameSounds> sounds_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  State state_ = State::Unselected;
  engine::WeakRef<Bottle> selectedBottle_;
  engine::WeakRef<SortCube> selectedCube_;
  engine::Sequence lastBlockSequence_;
  engine::UiEvent<Bottle&> onBottleSelected_;
  engine::UiEvent<SortCube&, Bottle&> onCubeTakenAway_;
  engine::UiEvent<Bottle&> onCubePutInAnotherBottle_;
  engine::UiEvent<> onCubePut_;
  engine::UiEvent<Bottle&, Bottle&, int> onCubesPoured_;
};

}  // namespace Game
