#pragma once

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"

namespace Game::Shapes {

// The scene's effect spawners, which register themselves when they first become active. A spawner
// destroyed with its scene counts as none.
class IEffectsProvider {
 public:
  virtual ~IEffectsProvider() = default;
  virtual engine::Component* OutOfMovesSpawner() const = 0;
  virtual void SetOutOfMovesSpawner(engine::Component* spawner) = 0;
  virtual engine::Component* ConfettiSpawner() const = 0;
  virtual void SetConfettiSpawner(engine::Component* spawner) = 0;
};

class EffectsProvider final : public IEffectsProvider {
 public:
  engine::Component* OutOfMovesSpawner() const override { return outOfMoves_.Get(); }
  void SetOutOfMovesSpawner(engine::Component* spawner) override { outOfMoves_ = engine::MakeWeak(spawner); }
  engine::Component* ConfettiSpawner() const override { return confetti_.Get(); }
  void SetConfettiSpawner(engine::Component* spawner) override { confetti_ = engine::MakeWeak(spawner); }

 private:
  engine::WeakRef<engine::Component> outOfMoves_;
  engine::WeakRef<engine::Component> confetti_;
};

}  // namespace Game::Shapes
