#include "game/SortGame/Hud/SortGameWindowButtonsProvider.h"

namespace Game {

void SortGameWindowButtonsProvider::SetParts(engine::RectTransform* additionalBottleView,
                                             engine::RectTransform* pauseButton) {
  additionalBottleView_ =
      additionalBottleView ? engine::MakeWeak(additionalBottleView) : engine::WeakRef<engine::RectTransform>{};
  pauseButton_ = pauseButton ? engine::MakeWeak(pauseButton) : engine::WeakRef<engine::RectTransform>{};
}

}  // namespace Game
