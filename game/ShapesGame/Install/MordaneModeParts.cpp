/*
 * Plugs the shapes mode into the shared level loop: it registers itself under its game mode, opens
 * the progress window, and restarts a level by flying the pieces back instead of rebuilding it.
 * Buttons stay disabled from the restart request until the flight ends, and the caller's callback
 * runs last.
 */
#include "game/ShapesGame/Install/MordaneModeParts.h"

#include "game/Shared/ShellSignals.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Level/MordaneLevel.h"
#include "game/ShapesGame/Views/MordaneProgressWindow.h"

namespace Game::Shapes {

void MordaneModeParts::Inject(std::shared_ptr<ModeLevelParts> modes, std::shared_ptr<LevelViewProvider<MordaneLevel>> view,
                              std::shared_ptr<FigureAnimation> animation, std::shared_ptr<engine::SignalBus> signalBus) {
  modes_ = std::move(modes);
  view_ = std::move(view);
  animation_ = std::move(animation);
  signalBus_ = std::move(signalBus);
}

// The registry keeps the parts; keeping the registry too would make a cycle that outlives the container.
void MordaneModeParts::Initialize() {
  modes_->Register(GameMode::Mordane, shared_from_this());
  modes_.reset();
}

void MordaneModeParts::OpenProgressWindow(Corvath::Ui::UiBuilder& builder) {
  // A window that is already open is kept, so repeated level starts do not stack copies.
  if (builder.FindWindow<MordaneProgressWindow>() == nullptr) {
    builder.CreateWindow<MordaneProgressWindow>(Corvath::Ui::UiRootType::Local);
  }
}

void MordaneModeParts::RestartLevel(std::function<void()> restarted) {
  signalBus_->Fire<DisableButtons>();
  MordaneLevel* level = view_->Level();
  const std::vector<Figure*> figures = level ? level->Figures() : std::vector<Figure*>{};
  engine::Sequence back = animation_->PutOnPlaceAllFigures(figures);
  // The level is held weakly because it may be destroyed during the flight; then the state reset
  // is skipped, but the buttons are still enabled and the caller is still told.
  back.AppendCallback([this, level = engine::MakeWeak(level), restarted = std::move(restarted)] {
    signalBus_->Fire<EnableButtons>();
    if (const MordaneLevel* alive = level.Get()) {
      // The states are reset before restarted() runs, so the caller finds the pieces unselected.
      for (Figure* figure : alive->Figures()) figure->SetFigureState(FigureState::Unselected);
    }
    restarted();
  });
}

}  // namespace Game::Shapes
