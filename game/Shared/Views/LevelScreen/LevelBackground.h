#pragma once

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "game/Shared/GameMode.h"

namespace Game {

// The root of a background skin's template: a backdrop for both modes and the board panel the shapes
// mode lays its pieces over.
class LevelBackground final : public engine::Component {
 public:
  void SetShapesGameField(engine::GameObject* field) { shapesGameField_ = engine::MakeWeak(field); }
  engine::GameObject* ShapesGameField() const { return shapesGameField_.Get(); }
  // The board panel shows under the shapes mode only.
  void UpdateView(GameMode gameMode);

 private:
  engine::WeakRef<engine::GameObject> shapesGameField_;
};

}  // namespace Game
