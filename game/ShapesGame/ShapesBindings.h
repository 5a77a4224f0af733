#pragma once

#include "engine/di/DiContainer.h"

namespace Game::Shapes {

// The shapes mode's designer settings and services, each one shared instance, and its template types.
// Needs the resource store, the template store and the component registry in the container.
struct ShapesBindings {
  static void BindSettings(engine::DiContainer& container);
  static void BindServices(engine::DiContainer& container);
};

}  // namespace Game::Shapes
