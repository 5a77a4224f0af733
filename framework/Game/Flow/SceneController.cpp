/*
 * Compares names against the active scene on each call and caches nothing, so answers follow scene
 * switches; without an active scene both are false.
 */
#include "framework/Game/Flow/SceneController.h"

#include "framework/Game/Flow/Scenes.h"

namespace Game::Flow {

bool SceneController::IsSort() const { return IsActive(Scenes::GameSort); }

bool SceneController::IsMordane() const { return IsActive(Scenes::GameMordane); }

bool SceneController::IsActive(std::string_view scene) const {
  const engine::Scene* active = engine_.Scenes().ActiveScene();
  return active != nullptr && active->Name() == scene;
}

}  // namespace Game::Flow
