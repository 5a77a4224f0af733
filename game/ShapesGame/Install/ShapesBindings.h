#pragma once

#include "engine/di/DiContainer.h"

namespace Game::Shapes {

// The shapes mode's designer settings and services, each one shared instance, and its template types.
// Needs the resource store, the template store and the component registry in the container.
struct ShapesBindings {
  static void BindSettings(engine::DiContainer& container);
  static void BindServices(engine::DiContainer& container);
  // The score, the step count, the stage goals with their saver and the idle reminder; they need the
  // shell's rank, level provider and staged-progress registry.
  static void BindLevelCounters(engine::DiContainer& container);

 private:
  static void BindTemplatesAndViews(engine::DiContainer& container);
  static void BindTrayAndLevel(engine::DiContainer& container);
};

}  // namespace Game::Shapes
