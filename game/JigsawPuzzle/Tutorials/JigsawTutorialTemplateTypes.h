#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game {

// "LevelCompletedJigsawTutorialView": jigsawGalleryButton, continueButton, homeButton, mask, clickingHand,
// clickingHandAnimation (paths); "GiftBoxJigsawTutorialView": jigsawGalleryButton, mask, clickingHand,
// clickingHandAnimation, claimButton, fadeAnimation (an AlphaFader); "GreenGiftBoxJigsawTutorialView": the
// same four with continueButton, loseItButton, getBoxButton, buttonsFader (an AlphaFader);
// "JigsawGalleryTutorial": tutorialWindowFader, handAnimation, bumpAnimation, tutorialText, hand (paths),
// highlightedChipYOffset.
void RegisterJigsawTutorialTemplates(engine::ComponentRegistry& registry);

}  // namespace Game
