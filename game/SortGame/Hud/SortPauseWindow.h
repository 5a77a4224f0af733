#pragma once

#include <memory>

#include "game/Shared/TutorialsSystem/MordaneTutorialsDataSaver.h"
#include "game/Shared/TutorialsSystem/TutorialTargets.h"
#include "game/Shared/Views/Windows/PauseWindow.h"

namespace Game {

// The sort level's pause window: going home from it also marks the home-page tutorial passed (the player
// has found the way home) and saves that.
class SortPauseWindow final : public PauseWindow, public ISortPauseWindow {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<Corvath::Ui::UiBuilder> builder,
              std::shared_ptr<Corvath::Core::IProvider<LevelTimeProvider>> levelTime,
              std::shared_ptr<MordaneTutorialsDataSaver> tutorials) {
    PauseWindow::Inject(std::move(signalBus), std::move(builder), std::move(levelTime));
    tutorials_ = std::move(tutorials);
  }
  void SetHomeButton(engine::RectTransform* button) {
    homeButton_ = engine::MakeWeak(button);
  }
  void GoToHome() override;
  engine::RectTransform* HomeButton() const override { return homeButton_.Get(); }

 private:
  std::shared_ptr<MordaneTutorialsDataSaver> tutorials_;
  engine::WeakRef<engine::RectTransform> homeButton_;
};

}  // namespace Game
