#include "framework/Game/Flow/InitialSplash.h"

#include <string>

#include "engine/objects/World.h"
#include "framework/Game/Flow/Scenes.h"

namespace Game::Flow {

void InitialSplash::Start() { StartRoutine(LoadLoader()); }

engine::Routine InitialSplash::LoadLoader() {
  co_yield engine::WaitForNextFrame{};
  engine::SceneManager& scenes = engine::World::Current().Scenes();
  auto loading = scenes.LoadSceneAsync(std::string(Scenes::Loader), engine::LoadSceneMode::Additive);
  if (loading) {
    // Polled rather than yielded as a WaitUntil: GCC 12 destroys such a temporary twice inside a coroutine.
    while (!loading->IsDone()) co_yield engine::WaitForNextFrame{};
    scenes.UnloadSceneAsync(std::string(Scenes::Splash));
  }
}

}  // namespace Game::Flow
