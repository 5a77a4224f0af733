#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/saves/ISaveComponent.h"
#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"

namespace Game {

// Where a picture of the gallery stands; stored as its number.
enum class PuzzleState : std::int32_t { NotPassed = 0, Passed = 1, Current = 2, ComingSoon = 3 };

// One picture: its place in the order, the tiles opened on it and its state.
struct PuzzleModel {
  std::int32_t Id = 0;
  std::vector<std::int32_t> OpenedChips;
  PuzzleState State = PuzzleState::NotPassed;

  bool operator==(const PuzzleModel&) const = default;
};

// The pictures as last saved; absent until the gallery is first saved.
struct JigsawGalleryState {
  std::optional<std::vector<PuzzleModel>> PuzzlesModels;

  bool HasAnyChipOpened() const;
  // The model of a picture, or none.
  const PuzzleModel* Find(std::int32_t id) const;
};

struct JigsawSave : Corvath::Saves::ISaveComponent {
  bool IsTutorialPassed = false;
  std::int32_t LastChipsAdsProposalIndex = 0;
  JigsawGalleryState GalleryState;
};

CORVATH_SAVE_FIELDS(PuzzleModel, Id, OpenedChips, State)
CORVATH_SAVE_FIELDS(JigsawGalleryState, PuzzlesModels)
CORVATH_SAVE_FIELDS(JigsawSave, IsTutorialPassed, LastChipsAdsProposalIndex, GalleryState)

}  // namespace Game

CORVATH_SAVE_COMPONENT(Game::JigsawSave, "JigsawSave");
