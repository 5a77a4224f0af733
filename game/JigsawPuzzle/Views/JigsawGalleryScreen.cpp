#include "game/JigsawPuzzle/Views/JigsawGalleryScreen.h"

#include "game/JigsawPuzzle/JigsawSignals.h"

namespace Game {

void JigsawGalleryScreen::OnActivate() {
  if (signalBus_) signalBus_->Fire<SwitchedToJigsawGallery>();
}

void JigsawGalleryScreen::OnDeactivate() {
  if (signalBus_) signalBus_->Fire<SwitchedFromJigsawGallery>();
}

}  // namespace Game
