/*
 * Checks the mode and builds a new state at each call; the caller owns the result.
 */
#include "game/ShapesGame/Field/FieldStateProvider.h"

#include <stdexcept>

namespace Game::Shapes {

std::unique_ptr<IFieldState> FieldStateProvider::FieldState() const {
  if (levelProvider_->CurrentMode() != GameMode::Mordane) throw std::logic_error("Weird GAae Mode");
  return std::make_unique<DefaultFieldState>();
}

}  // namespace Game::Shapes
