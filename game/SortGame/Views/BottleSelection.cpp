/*
 * Turns taps into lifts, pours and drops. A tap is cast to a bottle, and OnBottleTapped picks the
 * action from state_ and the weakly held selected bottle and cube. Player and undo moves meet in
 * PutCubeInAnother, which changes the field first, then hands the cubes over and builds one
 * sequence for each; the last one ends in CompleteMove. Inject has to come first, as only the
 * sounds may be null.
 */
#include "game/SortGame/Views/BottleSelection.h"

#include <algorithm>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/tweens/Tweens.h"
#include "engine/world/Physics.h"
#include "game/SortGame/Rules/SortField.h"
#include "game/SortGame/SortSignals.h"
#include "game/SortGame/Views/Bottle.h"

namespace Game {
namespace {

constexpr float kTapRayLength = 1000.0f;

}  // namespace

void BottleSelection::Inject(std::shared_ptr<SortLayersProvider> layers, std::shared_ptr<SortCubeAnimation> animation,
                             std::shared_ptr<SortBottleSelectionSettings> settings,
                             std::shared_ptr<MordaneGameSounds> sounds, std::shared_ptr<engine::SignalBus> signalBus) {
  layers_ = std::move(layers);
  animation_ = std::move(animation);
  settings_ = std::move(settings);
  sounds_ = std::move(sounds);
  signalBus_ = std::move(signalBus);
}

void BottleSelection::TryPickBottle(engine::Vector2 position, const engine::Camera& camera) {
  const engine::Ray ray = camera.ScreenPointToRay({position.x, position.y, 0});
  const auto hit = engine::Physics::Raycast(ray, kTapRayLength, layers_->BottleLayer);
  if (!hit || hit->collider == nullptr) return;
  if (Bottle* bottle = hit->collider->GetGameObject().GetComponentInParent<Bottle>()) OnBottleTapped(*bottle);
}

void BottleSelection::OnBottleTapped(Bottle& bottle) {
  Bottle* selected = SelectedBottle();
  if (state_ == State::Unselected && bottle.NotEmpty()) {
    SelectByUser(bottle);
    signalBus_->Fire(RightBottleSelected{false});
    return;
  }
  // Worked out before any branch changes the selection, since the answer depends on the bottle
  // selected now.
  const bool ableToPut = CanPourInto(bottle);
  if (!ableToPut && &bottle != selected && bottle.NotEmpty()) {
    // After Unselect, state_ is still Selected with no bottle held, so the next tap on a filled
    // bottle comes through here and skips the wrong-bottle signal.
    if (selected != nullptr) signalBus_->Fire<WrongBottleSelected>();
    SelectByUser(bottle);
    return;
  }
  if (state_ == State::Selected && &bottle != selected && ableToPut) {
    // A completed source is reopened before its cubes leave it.
    if (selected != nullptr && selected->Completed()) selected->UnComplete();
    PutCubeInAnotherByUser(bottle);
    signalBus_->Fire(RightBottleSelected{true});
    return;
  }
  if (&bottle == selected && !LastMoveRunning()) {
    Unselect();
    signalBus_->Fire(RightBottleSelected{false});
  }
}

bool BottleSelection::CanPourInto(const Bottle& target) const {
  const Bottle* source = SelectedBottle();
  // Indices mean something only within one field, so both bottles must refer to the same SortField
  // object.
  if (source == nullptr || SelectedCube() == nullptr || &source->Field() != &target.Field()) return false;
  return target.Field().CanPour(source->Index(), target.Index(), target.TakesAnyColour());
}

void BottleSelection::Select(Bottle& bottle) {
  SortCube* cube = bottle.FirstCube();
  // An empty bottle or a top cube in motion leaves the earlier selection untouched.
  if (cube == nullptr || cube->IsMoving()) return;
  // Read before the members are overwritten: the old cube has to be put down in its own old
  // bottle.
  SortCube* previous = SelectedCube();
  Bottle* previousBottle = SelectedBottle();
  selectedCube_ = engine::MakeWeak(cube);
  if (cube != previous) PutDown(previous, previousBottle);
  state_ = State::Selected;
  selectedBottle_ = engine::MakeWeak(&bottle);
  if (sounds_) sounds_->TakeBlockFromBottle();
  onBottleSelected_.Invoke(bottle);
}

// The lift shows what a pour from the bottle moves: its whole top run, each cube keeping its place in it.
void BottleSelection::SelectByUser(Bottle& bottle) {
  Select(bottle);
  SortCube* cube = SelectedCube();
  Bottle* selected = SelectedBottle();
  // Select may have refused the tapped bottle, so the lift works from the stored selection and not
  // from the argument.
  if (cube == nullptr || cube->IsMoving() || selected == nullptr) return;
  const std::vector<SortCube*> run = selected->SelectSameColorCubes();
  for (std::size_t below = 0; below < run.size(); ++below) {
    if (!run[below]->IsMoving()) animation_->Raise(*run[below], *selected, 1.0f, static_cast<int>(below));
  }
}

void BottleSelection::SelectByUndo(Bottle& bottle) {
  Select(bottle);
  if (bottle.Completed()) {
    bottle.UnComplete();
    bottle.EnableBottle();
  }
}

void BottleSelection::PutDown(SortCube* cube, Bottle* bottle) {
  if (cube == nullptr || bottle == nullptr || cube->IsMoving()) return;
  const std::vector<SortCube*> stack = bottle->CubesStack();
  // A cube that has left this bottle's stack is ignored; otherwise it would be animated back into
  // a bottle that no longer holds it.
  if (std::find(stack.begin(), stack.end(), cube) == stack.end()) return;
  if (sounds_) sounds_->PutBlockInBottle();
  // A cube that is no longer on top goes down alone, while the top cube takes its whole run along.
  if (cube != bottle->FirstCube()) {
    animation_->PutDown(*cube, *bottle);
    return;
  }
  PutDownRun(*bottle);
}

// The cubes of the bottle's top run, lifted with its top cube, each back into its slot.
void BottleSelection::PutDownRun(Bottle& bottle) {
  const std::vector<SortCube*> run = bottle.SelectSameColorCubes();
  for (std::size_t below = 0; below < run.size(); ++below) {
    if (!run[below]->IsMoving()) animation_->PutDown(*run[below], bottle, static_cast<int>(below));
  }
}

void BottleSelection::Unselect() {
  // Must precede the clearing, as it reads the selection.
  PutDown(SelectedCube(), SelectedBottle());
  selectedBottle_ = {};
  selectedCube_ = {};
}

void BottleSelection::PutCubeInAnotherByUser(Bottle& bottle) {
  if (sounds_) sounds_->PutBlockInBottle();
  PutCubeInAnother(bottle, false, 0);
  signalBus_->Fire<SortLevelViewUpdated>();
}

engine::Sequence BottleSelection::PutCubeInAnotherByUndo(Bottle& bottle, int cubesCount) {
  return PutCubeInAnother(bottle, true, cubesCount);
}

engine::Sequence BottleSelection::PutCubeInAnother(Bottle& target, bool byUndo, int cubesCount) {
  // Refused before anything changes, so the selection survives and the caller gets an empty
  // sequence.
  if (SortCube* lifted = SelectedCube(); lifted != nullptr && lifted->IsMoving()) return {};
  Bottle* source = SelectedBottle();
  // selectedBottle_ stays set on purpose of the landing: CompleteMove checks whichever bottle it
  // refers to then.
  state_ = State::Unselected;
  selectedCube_ = {};
  if (source == nullptr) return {};
  // Taken before the field changes, while the run still lists the cubes as they lie in the source.
  const std::vector<SortCube*> run = source->SelectSameColorCubes();
  const float step = settings_->DurationСoefficientStep;
  SortField& field = target.Field();
  int count = 0;
  if (byUndo) {
    // An undo of 3 cubes with a run of 2 moves 2.
    count = std::min(cubesCount, static_cast<int>(run.size()));
    field.MoveCubes(source->Index(), target.Index(), count);
  } else {
    count = field.Pour(source->Index(), target.Index(), target.TakesAnyColour());
  }
  // All moving cubes are marked up front, so PutDownRun below skips them and Select refuses them
  // even while they wait for their turn.
  for (int i = 0; i < count; ++i) run[static_cast<std::size_t>(i)]->SetIsMoving(true);
  // With a step of 0.1 a lone cube uses 1.15, while three cubes use 1.0, 1.1 and 1.2 in turn.
  float factor = count == 1 ? 1.0f + 1.5f * step : 1.0f;
  engine::Sequence last;
  engine::WeakRef<Bottle> targetRef = engine::MakeWeak(&target);
  for (int i = 0; i < count; ++i) {
    SortCube* cube = source->TakeAwayFirstCube();
    onCubeTakenAway_.Invoke(*cube, target);
    target.PutCube(*cube);
    engine::Sequence sequence = engine::Tweens::NewSequence();
    if (i > 0) sequence.AppendInterval(settings_->DelayBetweenBlocksSelection * static_cast<float>(i));
    if (count != 1) sequence.Append(animation_->Raise(*cube, *source, factor));
    // SelectByUndo lifts nothing, so a lone undone cube is raised here; one moved by the player is
    // already up.
    if (count == 1 && byUndo) sequence.Append(animation_->Raise(*cube, *source, 1.0f));
    sequence.Append(animation_->PutInAnotherBottle(*cube, target, factor, i == count - 1));
    if (i < count - 1) {
      engine::WeakRef<SortCube> cubeRef = engine::MakeWeak(cube);
      sequence.AppendCallback([this, cubeRef, targetRef] {
        // Clears the selection only if it points to this very cube when the callback runs.
        if (SelectedCube() != nullptr && SelectedCube() == cubeRef.Get()) selectedCube_ = {};
        if (Bottle* landedIn = targetRef.Get()) onCubePutInAnotherBottle_.Invoke(*landedIn);
      });
    } else {
      // Captured now, because another pour may change the target's stack before this cube lands.
      const int cubesInTarget = target.Stack().CubeCount();
      sequence.AppendCallback([this, targetRef, cubesInTarget] { CompleteMove(targetRef, cubesInTarget); });
      last = sequence;
    }
    factor += step;
  }
  // The player's lift showed the whole run; what the target had no room for goes back down.
  if (!byUndo && count < static_cast<int>(run.size())) PutDownRun(*source);
  if (count > 0) onCubesPoured_.Invoke(*source, target, count);
  // With a count of 0 this stores the default sequence.
  lastBlockSequence_ = last;
  return last;
}

void BottleSelection::CompleteMove(engine::WeakRef<Bottle> target, int cubesInTarget) {
  if (Bottle* bottle = target.Get()) {
    // The count test comes first, so a target this move didn't fill is not checked for completion
    // here.
    if (cubesInTarget == bottle->MaxStackSize() && bottle->CheckCompleting()) bottle->ShowBottleCompleting();
  }
  if (Bottle* selected = SelectedBottle()) selected->CheckCompleting();
  onCubePut_.Invoke();
}

}  // namespace Game
