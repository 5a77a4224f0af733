/*
 * Takes a snapshot of the pieces' world positions and later measures a piece against its own
 * entry, which is found by object identity and not by name.
 */
#include "game/ShapesGame/Figures/GatheredState.h"

#include <stdexcept>

#include "engine/objects/GameObject.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Figures/Points.h"

namespace Game::Shapes {

GatheredState::GatheredState(const std::vector<Shapes::Figure*>& figures) {
  positions_.reserve(figures.size());
  // The position is copied, so later moves of the piece leave its solved place unchanged; build
  // this while the pieces still stand there.
  for (Shapes::Figure* figure : figures) positions_.push_back({engine::MakeWeak(figure), figure->GetTransform().Position()});
}

bool GatheredState::IsOnRightPosition(const Shapes::Figure& figure) const {
  for (const FigureGatheredPosition& entry : positions_) {
    if (entry.Figure.Get() == &figure) {
      return IsOnGatheredPosition(ToPoint3(figure.GetTransform().Position()), ToPoint3(entry.GatheredPosition));
    }
  }
  throw std::invalid_argument("the piece " + figure.GetGameObject().Name() + " has no solved position");
}

}  // namespace Game::Shapes
