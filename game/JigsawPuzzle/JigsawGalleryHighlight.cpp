/*
 * Picks the tile the player may tap next. Page signals switch the listening on and off; while it
 * is on, a changed chip count or an opened tile leads to UpdateHighlight, which checks that a chip
 * can be spent and lets ShowRandomChip choose. The chosen tile is remembered, so repeated signals
 * don't move the glow.
 */
#include "game/JigsawPuzzle/JigsawGalleryHighlight.h"

#include "framework/Scripts/Utils/EnumerableExtensions.h"
#include "game/JigsawPuzzle/JigsawSignals.h"

namespace Game {

void JigsawGalleryHighlight::Initialize() {
  engine::SignalBus& bus = *signalBus_;
  subscriptions_.push_back(bus.Subscribe<SwitchedToJigsawGallery>([this](const auto&) { OnPageShown(); }));
  subscriptions_.push_back(bus.Subscribe<SwitchedFromJigsawGallery>([this](const auto&) { whileShown_.clear(); }));
  subscriptions_.push_back(bus.Subscribe<Flow::OpenedNextPuzzle>([this](const auto&) { UpdateHighlight(); }));
}

void JigsawGalleryHighlight::OnPageShown() {
  UpdateHighlight();
  // Dropping the old pair first keeps a second showing without a leave in between from answering
  // each signal twice.
  whileShown_.clear();
  whileShown_.push_back(signalBus_->Subscribe<ChipCountUpdated>([this](const auto&) { UpdateHighlight(); }));
  whileShown_.push_back(signalBus_->Subscribe<ChipOpened>([this](const auto&) { UpdateHighlight(); }));
}

void JigsawGalleryHighlight::UpdateHighlight() {
  const JigsawGalleryParent* gallery = gallery_->Instance();
  JigsawPuzzleParent* current = gallery ? gallery->GetCurrentPuzzle() : nullptr;
  if (current == nullptr || current->Chips().empty() || !chips_->AbleToPutChip()) return;
  ShowRandomChip(*current);
}

void JigsawGalleryHighlight::ShowRandomChip(JigsawPuzzleParent& currentPuzzle) {
  // A highlighted tile still closed stays the choice: going from one chip to three must not move
  // the glow.
  if (const Chip* highlighted = currentChip_.Get(); highlighted && !highlighted->Opened() &&
                                                    !highlighted->IsBeingDestroyed()) {
    return;
  }
  std::vector<Chip*> candidates = currentPuzzle.Chips();
  std::erase_if(candidates, [](const Chip* chip) { return chip->Opened(); });
  if (candidates.empty()) return;
  Chip* chosen = Corvath::Utils::EnumerableExtensions::RandomElement(candidates);
  // Remembered before the signal fires, so a listener asking CurrentChip gets the new tile.
  currentChip_ = engine::MakeWeak(chosen);
  chosen->Show();
  signalBus_->Fire(ChipHighlighted{chosen});
}

void JigsawGalleryHighlight::HideNotCurrentChips(JigsawPuzzleParent& currentPuzzle) {
  const Chip* highlighted = currentChip_.Get();
  for (Chip* chip : currentPuzzle.Chips()) {
    // The remembered tile loses its glow too once it can't be tapped.
    if (chip != highlighted || !chip->Interactive()) chip->DisableHighLight();
  }
}

}  // namespace Game
