#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game {

// The gallery's template types: "JigsawGalleryScreen", the page's views ("PuzzleName", "ScrollPointBar",
// "JigsawPanel", "JigsawPuzzleProgressBar", "JigsawConfettiSpawner", "FreeChipButton", "JigsawGalleryHomeButton",
// "CloseJigsawGalleryButton", "BlockableButton", and "JigsawGalleryGlobalFader" with the screen faders' keys),
// the tab's "JigsawPuzzleReminder" and the chips-for-ads offer "JigsawChipsAdProposalWindow".
void RegisterJigsawTemplates(engine::ComponentRegistry& registry);

}  // namespace Game
