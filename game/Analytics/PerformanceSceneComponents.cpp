/*
 * Hangs a counter on a child of the scene root, so destroying the scene ends its sampling.
 */
#include "game/Analytics/PerformanceSceneComponents.h"

#include "game/Analytics/FPSCounter.h"

namespace Game {

void PerformanceSceneComponents::AddTo(engine::GameObject& sceneRoot) {
  engine::GameObject::Create("FPSCounter", &sceneRoot.GetTransform()).AddComponent<FPSCounter>();
}

}  // namespace Game
