#pragma once

#include "engine/core/Lifetime.h"
#include "engine/ui/RectTransform.h"
#include "game/Shared/Views/LevelScreen/LevelProgressWindow.h"

namespace Game {

// The sort level's heads-up window: the level number, the pause button and the buttons provider. The
// level number stands lower when the colour hint's button is offered on the level (outside challenges);
// until colour hints come it keeps the place without the hint.
class SortProgressWindow final : public LevelProgressWindow {
 public:
  void SetLevelNumberView(engine::RectTransform* view, float verticalPosWithHint, float verticalPosWithoutHint);

 protected:
  void Start() override;
  void OnStarted() override;

 private:
  void PlaceLevelNumber();

  engine::WeakRef<engine::RectTransform> levelNumberView_;
  float verticalPosWithHint_ = 0;
  float verticalPosWithoutHint_ = 0;
};

}  // namespace Game
