#pragma once

#include <memory>

#include "game/Shared/ILevelProvider.h"
#include "game/ShapesGame/Field/IFieldState.h"

namespace Game::Shapes {

// The field state of the current mode: a new default one on every read while the shapes mode is current;
// any other mode is an error ("Weird GAae Mode").
class FieldStateProvider {
 public:
  void Inject(std::shared_ptr<ILevelProvider> levelProvider) { levelProvider_ = std::move(levelProvider); }

  std::unique_ptr<IFieldState> FieldState() const;

 private:
  std::shared_ptr<ILevelProvider> levelProvider_;
};

}  // namespace Game::Shapes
