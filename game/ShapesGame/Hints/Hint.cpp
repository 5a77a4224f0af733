#include "game/ShapesGame/Hints/Hint.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "game/Shared/ShellSignals.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Figures/HintFigure.h"
#include "game/ShapesGame/Level/MordaneLevel.h"

namespace Game::Shapes {
namespace {

// The tray's hidden last piece of a three-row layout is not in sight, so it is not offered.
bool Hintable(const Figure& piece) {
  const HintFigure* copy = piece.GetHintFigure();
  return piece.GetFigureState() == FigureState::Unselected && piece.GetGameObject().ActiveSelf() &&
         copy != nullptr && !copy->IsShown();
}

}  // namespace

Figure* Hint::Choose() const {
  const MordaneLevel* level = view_->Level();
  if (level == nullptr) return nullptr;
  std::vector<Figure*> candidates = level->Figures();
  std::erase_if(candidates, [](const Figure* piece) { return !Hintable(*piece); });
  std::stable_sort(candidates.begin(), candidates.end(), [](const Figure* a, const Figure* b) {
    return a->Cubes().size() < b->Cubes().size();
  });
  return candidates.empty() ? nullptr : candidates.front();
}

void Hint::Use() {
  if (Figure* piece = Choose()) {
    Pulse(*piece);
    piece->GetHintFigure()->ShowHint();
    // Scripts find the lit outline through the board listing's piece names.
    engine::Log::Info("[Hint] " + piece->GetGameObject().Name() + " outline lit");
  }
  signalBus_->Fire<ResumeInput>();
}

// The lift stops this piece's own pulse, so a later hint's pulse is never the one cut short.
void Hint::Pulse(Figure& piece) {
  figureScaleSequence_ = animation_->ScaleUpDown(piece);
  auto listener = std::make_shared<Corvath::Utils::SubscriberList<Figure::MoveUpListener>::Id>();
  *listener = piece.AddMoveUpListener([listener, pulse = figureScaleSequence_](Figure& lifted) {
    lifted.RemoveMoveUpListener(*listener);
    pulse.Kill();
    lifted.GetTransform().SetLocalScale({1, 1, 1});
  });
}

}  // namespace Game::Shapes
