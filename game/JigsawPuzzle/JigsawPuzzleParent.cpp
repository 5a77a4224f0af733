/*
 * Carries a picture from its first opened tile to completion. TryOpenChip guards OpenChip, which
 * announces the change; completion is checked separately, by calling UpdatePuzzleState. Tiles are
 * held weakly, so the queries go through Chips() and see only live ones.
 */
#include "game/JigsawPuzzle/JigsawPuzzleParent.h"

#include <algorithm>

#include "engine/objects/World.h"
#include "engine/tweens/SpriteTweens.h"
#include "game/JigsawPuzzle/JigsawSignals.h"

namespace Game {

void JigsawPuzzleOverlay::FadeOut(float duration) const {
  if (duration <= 0) {
    if (root) root->SetActive(false);
    return;
  }
  for (engine::SpriteRenderer* sprite : sprites) engine::SpriteTweens::Fade(*sprite, 0, duration);
}

std::vector<Chip*> JigsawPuzzleParent::Chips() const {
  std::vector<Chip*> alive;
  for (const engine::WeakRef<Chip>& chip : chips_) {
    // A tile can still resolve while it is being destroyed, so both checks are needed.
    if (Chip* live = chip.Get(); live && !live->IsBeingDestroyed()) alive.push_back(live);
  }
  return alive;
}

void JigsawPuzzleParent::SetChips(const std::vector<Chip*>& chips) {
  chips_.clear();
  for (Chip* chip : chips) chips_.push_back(engine::MakeWeak(chip));
  // This stays at the number handed in, even after tiles are destroyed.
  ChipsCount = static_cast<std::int32_t>(chips.size());
}

bool JigsawPuzzleParent::TryOpenChip(Chip& chip) {
  if (State != PuzzleState::Current || chip.Opened()) return false;
  OpenChip(chip);
  return true;
}

void JigsawPuzzleParent::OpenChip(Chip& chip) {
  chip.Open();
  if (signalBus_) signalBus_->Fire<JigsawGalleryUpdated>();
}

std::vector<std::int32_t> JigsawPuzzleParent::FindOpenedChips() const {
  std::vector<std::int32_t> opened;
  for (const Chip* chip : Chips()) {
    if (chip->Opened()) opened.push_back(chip->Id());
  }
  return opened;
}

bool JigsawPuzzleParent::AllChipsOpened() const {
  const std::vector<Chip*> chips = Chips();
  // With no live tiles this is true, as all_of is for an empty range.
  return std::all_of(chips.begin(), chips.end(), [](const Chip* chip) { return chip->Opened(); });
}

void JigsawPuzzleParent::UpdatePuzzleState() {
  if (!AllChipsOpened()) return;
  if (signalBus_) signalBus_->Fire<ShowJigsawConfetti>();
  // The weak reference lets the animation outlast the picture: if the picture is gone by then, no
  // signal is fired.
  auto passed = [bus = signalBus_, self = engine::MakeWeak(this)] {
    if (bus && self) bus->Fire(JigsawPuzzlePassed{self.Get()});
  };
  if (animation_) {
    animation_->ScaleUpDown(GetTransform()).OnComplete(passed);
  } else {
    passed();
  }
  State = PuzzleState::Passed;
  // Once the tiles are gone FindOpenedChips returns an empty list, so the Passed state alone
  // records the completion.
  for (Chip* chip : Chips()) engine::Destroy(chip->GetGameObject());
  ActivateFullImage();
}

void JigsawPuzzleParent::ActivateFullImage() {
  if (!FullImage) return;
  FullImage->SetSprite(FullImageSprite);
  FullImage->GetGameObject().SetActive(true);
}

}  // namespace Game
