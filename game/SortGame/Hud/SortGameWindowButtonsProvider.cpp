/*
 * Keeps the HUD's two rects as weak references, so the provider neither owns them nor keeps them
 * alive.
 */
#include "game/SortGame/Hud/SortGameWindowButtonsProvider.h"

namespace Game {

void SortGameWindowButtonsProvider::SetParts(engine::RectTransform* additionalBottleView,
                                             engine::RectTransform* pauseButton) {
  additionalBottleView_ =
      engine::MakeWeak(additionalBottleView);
  pauseButton_ = engine::MakeWeak(pauseButton);
}

}  // namespace Game
