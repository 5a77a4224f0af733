#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game {

// The gallery's template types: "JigsawGalleryScreen", the page's views ("PuzzleName", "ScrollPointBar",
// "JigsawPanel", "JigsawPuzzleProgressBar", "FreeChipButton", "JigsawGalleryHomeButton",
// "CloseJigsawGalleryButton", "BlockableButton") and the tab's "JigsawPuzzleReminder".
void RegisterJigsawTemplates(engine::ComponentRegistry& registry);

}  // namespace Game
