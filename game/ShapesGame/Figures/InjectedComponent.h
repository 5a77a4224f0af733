#pragma once

#include "engine/di/DiContainer.h"
#include "engine/objects/Component.h"

namespace Game::Shapes {

// A scene component of a shapes level that the level factory lets the container fill after it made the
// object (the factory does not know the concrete types it meets). Nothing injected is used before the
// component's Start.
class InjectedComponent : public engine::Component {
 public:
  virtual void InjectFrom(engine::DiContainer& container) = 0;
};

template <class Self>
class Injected : public InjectedComponent {
 public:
  void InjectFrom(engine::DiContainer& container) final { container.Inject(static_cast<Self&>(*this)); }
};

// Marks a piece's cubes root.
class CubesRoot final : public engine::Component {};
// Marks a piece's hologram root.
class HologramRoot final : public engine::Component {};
// Marks a level's background root.
class BackgroundRoot final : public engine::Component {};

}  // namespace Game::Shapes
