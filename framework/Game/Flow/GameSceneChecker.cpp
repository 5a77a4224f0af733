/*
 * Makes the named scene active before GameSceneLoaded goes out a frame later; a name that matches
 * no loaded scene leaves the active scene as it was.
 */
#include "framework/Game/Flow/GameSceneChecker.h"

#include "engine/objects/World.h"
#include "framework/Game/Flow/FlowSignals.h"

namespace Game::Flow {

void GameSceneChecker::Start() {
  engine::SceneManager& scenes = engine::World::Current().Scenes();
  if (engine::Scene* scene = scenes.GetSceneByName(sceneName_)) scenes.SetActiveScene(*scene);
  StartRoutine(AnnounceNextFrame());
}

engine::Routine GameSceneChecker::AnnounceNextFrame() {
  co_yield engine::WaitForNextFrame{};
  signalBus_->Fire<GameSceneLoaded>();
}

}  // namespace Game::Flow
