#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game {

// "LevelCompletedJigsawTutorialView": jigsawGalleryButton, continueButton, homeButton, mask, clickingHand,
// clickingHandAnimation (paths); "JigsawGalleryTutorial": tutorialWindowFader, handAnimation, bumpAnimation,
// tutorialText, hand (paths), highlightedChipYOffset.
void RegisterJigsawTutorialTemplates(engine::ComponentRegistry& registry);

}  // namespace Game
