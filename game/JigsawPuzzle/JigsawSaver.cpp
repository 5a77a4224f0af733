/*
 * Requests a save whenever a signal reports a change in the gallery. Serialize then builds a
 * snapshot from the live pictures and keeps it in save_. The progress queries read that snapshot,
 * so they can lag behind the gallery until it is serialized again.
 */
#include "game/JigsawPuzzle/JigsawSaver.h"

#include <algorithm>

#include "game/JigsawPuzzle/JigsawGallery.h"
#include "game/JigsawPuzzle/JigsawSignals.h"

namespace Game {

void JigsawSaver::Initialize() {
  SaveableComponent::Initialize();
  engine::SignalBus& bus = *signalBus_;
  subscriptions_.push_back(bus.Subscribe<JigsawGalleryUpdated>([this](const auto&) { Save(); }));
  subscriptions_.push_back(bus.Subscribe<JigsawPuzzlePassed>([this](const auto&) { Save(); }));
  subscriptions_.push_back(bus.Subscribe<Flow::OpenedNextPuzzle>([this](const auto&) { Save(); }));
  subscriptions_.push_back(bus.Subscribe<JigsawPuzzlesSpawned>([this](const auto&) { Save(); }));
}

void JigsawSaver::Save() {
  if (gallery_ && gallery_->Active()) ScheduleSave();
}

bool JigsawSaver::NotAllPuzzlesPassed() const {
  const auto& models = save_.GalleryState.PuzzlesModels;
  // Before the gallery is first saved there is no list, which counts as pictures still to pass.
  return !models || std::any_of(models->begin(), models->end(),
                                [](const PuzzleModel& model) { return model.State == PuzzleState::NotPassed; });
}

std::int32_t JigsawSaver::PassedPuzzlesCount() const {
  const auto& models = save_.GalleryState.PuzzlesModels;
  if (!models) return 0;
  return static_cast<std::int32_t>(std::count_if(
      models->begin(), models->end(), [](const PuzzleModel& model) { return model.State == PuzzleState::Passed; }));
}

JigsawSave JigsawSaver::Serialize() {
  // Without an active gallery the last snapshot is returned as it is, so stored progress is not
  // replaced by an empty list.
  if (!gallery_ || !gallery_->Active()) return save_;
  JigsawSave next;
  // The snapshot starts from defaults, so fields the gallery does not hold are carried over by
  // hand. A field added to JigsawSave needs the same, or each save resets it.
  next.IsTutorialPassed = save_.IsTutorialPassed;
  next.LastChipsAdsProposalIndex = save_.LastChipsAdsProposalIndex;
  std::vector<PuzzleModel>& models = next.GalleryState.PuzzlesModels.emplace();
  for (const JigsawPuzzleParent* puzzle : gallery_->Puzzles()) {
    models.push_back({puzzle->Id, puzzle->FindOpenedChips(), puzzle->State});
  }
  save_ = next;
  return save_;
}

}  // namespace Game
