/*
 * Turns picks, returns and restarts into a new tray layout. Initialize ties these events to
 * LayOut, which filters the level's pieces by state and passes them to FiguresPlacer, where sizes
 * and positions are decided. Inject has to come first, because Initialize uses the selector and
 * the signal bus at once.
 */
#include "game/ShapesGame/Tray/FiguresScroll.h"

#include <algorithm>

#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Level/MordaneLevel.h"
#include "game/ShapesGame/Signals/ShapesSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game::Shapes {

void FiguresScroll::Inject(std::shared_ptr<ILevelViewProvider<MordaneLevel>> view, std::shared_ptr<ILevelProvider> levels,
                           std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<FigureSelector> selector,
                           std::shared_ptr<FiguresPlacer> placer,
                           std::vector<std::shared_ptr<IChallengesLevelProvider>> challenges) {
  view_ = std::move(view);
  levels_ = std::move(levels);
  signalBus_ = std::move(signalBus);
  selector_ = std::move(selector);
  placer_ = std::move(placer);
  challenges_ = std::move(challenges);
}

void FiguresScroll::Initialize() {
  // Leaves out a piece in the Selected state, so the layout does not pull it from under the
  // finger.
  selector_->OnFigureSelected().AddListener([this](Figure&) { LayOut(false); });
  subscriptions_.push_back(signalBus_->Subscribe<FigurePartDeselectionDone>([this] { LayOut(true); }));
  subscriptions_.push_back(signalBus_->Subscribe<LevelRestarted>([this] {
    // One active challenge is enough to skip the layout, even when the current mode is Mordane.
    const bool challenge = std::ranges::any_of(challenges_, [](const auto& c) { return c->Active(); });
    if (!challenge && levels_->CurrentMode() == GameMode::Mordane) LayOut(false);
  }));
}

// Either every piece not in the board (a held one included) or only those waiting in the tray.
void FiguresScroll::LayOut(bool includeAllButPlaced) {
  const MordaneLevel* level = view_->Level();
  if (level == nullptr) return;
  std::vector<Figure*> pieces;
  for (Figure* piece : level->Figures()) {
    const FigureState state = piece->GetFigureState();
    // With one piece in each of the three states, true keeps two and false keeps only the
    // unselected one.
    if (includeAllButPlaced ? state != FigureState::PutInHole : state == FigureState::Unselected) pieces.push_back(piece);
  }
  if (!pieces.empty()) placer_->SetFiguresInRows(pieces);
}

}  // namespace Game::Shapes
