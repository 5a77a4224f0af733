/*
 * Instantiates the named template under the screen's own transform on waking, then reports
 * activation and deactivation on the bus; a missing service skips its step.
 */
#include "game/JigsawPuzzle/Views/JigsawGalleryScreen.h"

#include "game/JigsawPuzzle/JigsawSignals.h"

namespace Game {

void JigsawGalleryScreen::Awake() {
  if (templates_ && !viewsTemplate_.empty()) templates_->Instantiate(viewsTemplate_, &GetTransform());
}

void JigsawGalleryScreen::OnActivate() {
  if (signalBus_) signalBus_->Fire<SwitchedToJigsawGallery>();
}

void JigsawGalleryScreen::OnDeactivate() {
  if (signalBus_) signalBus_->Fire<SwitchedFromJigsawGallery>();
}

}  // namespace Game
