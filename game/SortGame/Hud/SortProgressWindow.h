#pragma once

#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/ui/RectTransform.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/Views/LevelScreen/LevelProgressWindow.h"
#include "game/SortGame/Boosters/ColorHintSystem.h"

namespace Game {

// The sort level's heads-up window: the level number, the pause button and the buttons provider. The
// level number stands lower when the colour hint's button is offered on the level (outside challenges).
class SortProgressWindow final : public LevelProgressWindow {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<ColorHintSystem> colorHints,
              std::shared_ptr<IChallengesLevelProvider> challenges) {
    LevelProgressWindow::Inject(std::move(signalBus));
    colorHints_ = std::move(colorHints);
    challenges_ = std::move(challenges);
  }
  void SetLevelNumberView(engine::RectTransform* view, float verticalPosWithHint, float verticalPosWithoutHint);

 protected:
  void Start() override;
  void OnStarted() override;

 private:
  void PlaceLevelNumber();

  std::shared_ptr<ColorHintSystem> colorHints_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  engine::WeakRef<engine::RectTransform> levelNumberView_;
  float verticalPosWithHint_ = 0;
  float verticalPosWithoutHint_ = 0;
};

}  // namespace Game
