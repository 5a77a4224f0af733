/*
 * Tells whether a restart would change the board, which needs a level with a placed piece, and
 * when to ask again: after each landing and each return.
 */
#include "game/ShapesGame/Level/ShapesModeRestart.h"

#include "game/ShapesGame/Signals/ShapesSignals.h"

namespace Game::Shapes {

bool ShapesModeRestart::CanRestart() const {
  const MordaneLevel* level = view_->Level();
  return level != nullptr && level->AnyFigurePlaced();
}

void ShapesModeRestart::FollowChanges(engine::SignalBus& bus, const std::function<void()>& onChange,
                                      std::vector<engine::Subscription>& into) const {
  // Appended to the caller's list, which decides how long they last.
  into.push_back(bus.Subscribe<FigurePartDeselectionDone>(onChange));
  into.push_back(bus.Subscribe<FigurePartIsPutInHole>(onChange));
}

}  // namespace Game::Shapes
