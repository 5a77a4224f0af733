#pragma once

#include <cstdint>
#include <string>

#include "game/Shared/ShellSignals.h"

namespace Game {

class JigsawPuzzleParent;
class Chip;

// A tile was opened on the current picture.
struct JigsawGalleryUpdated {};
struct JigsawGalleryClosed {};
// A picture's last tile was opened and its completion animation ended.
struct JigsawPuzzlePassed {
  JigsawPuzzleParent* JigsawPuzzle = nullptr;
};
struct JigsawPuzzlesSpawned {};
// A tile's opening animation ended and its chip was spent.
struct ChipOpened {};
// The chip wallet changed.
struct ChipCountUpdated {};
struct ShowJigsawConfetti {};
struct ChipHighlighted {
  Game::Chip* Chip = nullptr;
};
// Chips were received (analytics).
struct GetJigsawPuzzle {
  std::string Mode;
  std::string Level;
  std::string Button;
};
struct OpenJigsawPuzzle {
  std::int32_t PuzzleCount = 0;
  std::int32_t PictureNumber = 0;
  std::string Result;
};
struct CompletedJigsawPuzzle {
  std::int32_t PictureNumber = 0;
};
struct SwitchedToJigsawGallery {};
struct SwitchedFromJigsawGallery {};
struct JigsawChipsAdsProposalClosed {
  std::int32_t JigsawChipsAdsProposalIndex = 0;
  std::int32_t WatchedAds = 0;
  std::int32_t DismissProposalCounter = 0;
};

}  // namespace Game

namespace Game::Flow {

// The gallery moved on to the next picture after a passed one.
struct OpenedNextPuzzle {};

}  // namespace Game::Flow
