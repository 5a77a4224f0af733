/*
 * Carries a tap from the screen to an opened tile: ray, chip, puzzle, signals, then the bump
 * animation. The tile opens at once, but the chip is spent and the puzzle updated only when the
 * animation completes.
 */
#include "game/JigsawPuzzle/ChipSelection.h"

#include "engine/world/Physics.h"
#include "game/JigsawPuzzle/JigsawPuzzleParent.h"
#include "game/JigsawPuzzle/JigsawSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

std::optional<engine::RaycastHit> ChipSelection::HitChip(const engine::Ray& ray) const {
  return engine::Physics::Raycast(ray, kMaxDistance, layers_->ChipLayer);
}

void ChipSelection::TrySelectChip(engine::Vector2 position, const engine::Camera& camera) {
  TrySelectChip(camera.ScreenPointToRay({position.x, position.y, 0}));
}

void ChipSelection::TrySelectChip(const engine::Ray& ray) {
  const std::optional<engine::RaycastHit> hit = HitChip(ray);
  if (!hit || !chips_->AbleToPutChip()) return;
  Chip* chip = hit->collider->GetComponent<Chip>();
  JigsawPuzzleParent* puzzle = hit->collider->GetGameObject().GetComponentInParent<JigsawPuzzleParent>();
  // TryOpenChip stands last because it changes the puzzle; the cheaper checks must pass first.
  if (chip == nullptr || puzzle == nullptr || !puzzle->TryOpenChip(*chip)) return;
  const auto opened = static_cast<std::int32_t>(puzzle->FindOpenedChips().size());
  // With nine tiles, only the opening that makes the count 9 completes the picture.
  const bool completed = opened == puzzle->ChipsCount;
  signalBus_->Fire(OpenJigsawPuzzle{opened, puzzle->Id, completed ? "Completed" : "NotCompleted"});
  if (completed) {
    signalBus_->Fire(BlockInput{});
    signalBus_->Fire<DisableButtons>();
    signalBus_->Fire(CompletedJigsawPuzzle{puzzle->Id});
  }
  animation_->ScaleUpDown(chip->GetTransform())
      .OnComplete([chips = chips_, bus = signalBus_, target = engine::MakeWeak(puzzle)] {
        chips->TakeChip();
        bus->Fire<ChipOpened>();
        if (JigsawPuzzleParent* live = target.Get()) live->UpdatePuzzleState();
      });
}

}  // namespace Game
