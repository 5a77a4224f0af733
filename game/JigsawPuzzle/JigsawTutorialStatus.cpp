/*
 * Creates the three stored flags under their preference keys, which must happen before any setter
 * runs.
 */
#include "game/JigsawPuzzle/JigsawTutorialStatus.h"

namespace Game {

void JigsawTutorialStatus::Initialize() {
  giftBoxShown_.emplace("GiftBoxJigsawTutorialShown", false);
  galleryShown_.emplace("JigsawGalleryTutorialShown", false);
  homeButtonEnabled_.emplace("IsJigsawGalleryHomeButtonEnabled", false);
}

}  // namespace Game
