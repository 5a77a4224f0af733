#pragma once

#include <functional>
#include <memory>

#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/Shared/LevelFlow/ModeLevelParts.h"
#include "game/ShapesGame/Animation/FigureAnimation.h"

namespace Game::Shapes {

class MordaneLevel;

// The shapes mode's parts of the level loop: its progress window, its level view and its restart in place
// (every piece flies back to the tray together). Registers itself for the mode when the container starts.
class MordaneModeParts final : public IModeLevelParts,
                               public engine::IInitializable,
                               public std::enable_shared_from_this<MordaneModeParts> {
 public:
  void Inject(std::shared_ptr<ModeLevelParts> modes, std::shared_ptr<LevelViewProvider<MordaneLevel>> view,
              std::shared_ptr<FigureAnimation> animation, std::shared_ptr<engine::SignalBus> signalBus);

  void Initialize() override;
  // Throws when the window's template is missing, which ends the level-start sequence.
  void OpenProgressWindow(Corvath::Ui::UiBuilder& builder) override;
  void FindLevelView() override { view_->FindLevelView(); }
  void RestartLevel(std::function<void()> restarted) override;
  // The shell's pause window serves the shapes mode.
  void OpenPauseWindow(Corvath::Ui::UiBuilder&) override {}

 private:
  std::shared_ptr<ModeLevelParts> modes_;
  std::shared_ptr<LevelViewProvider<MordaneLevel>> view_;
  std::shared_ptr<FigureAnimation> animation_;
  std::shared_ptr<engine::SignalBus> signalBus_;
};

}  // namespace Game::Shapes
