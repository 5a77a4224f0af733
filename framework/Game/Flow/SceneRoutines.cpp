/*
 * Unloads and loads scenes over several frames and reports the outcome through a completion
 * source. Switch clears the content scenes, loads the requested one and activates it; Unload
 * removes a single scene. Errors thrown on the way are caught and passed to `done`, so whoever
 * awaits it sees them.
 */
#include "framework/Game/Flow/SceneRoutines.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/objects/World.h"
#include "framework/Game/Flow/Scenes.h"

namespace Game::Flow {
namespace {

// Returns copies of the names rather than walking the scenes during the unloads, which change the
// list being indexed. With "Loader" and "Home" loaded it gives just "Home".
std::vector<std::string> ContentScenes(const engine::SceneManager& scenes) {
  std::vector<std::string> names;
  for (int i = 0; i < scenes.SceneCount(); ++i) {
    const std::string& name = scenes.GetSceneAt(i).Name();
    if (name != Scenes::Loader && name != Scenes::Splash) names.push_back(name);
  }
  return names;
}

// Turns a null operation, meaning the request was not accepted, into an exception before the
// callers poll it.
std::shared_ptr<engine::SceneOperation> Checked(std::shared_ptr<engine::SceneOperation> operation,
                                                const std::string& what) {
  if (!operation) throw std::runtime_error("Scene switch failed: cannot " + what);
  return operation;
}

}  // namespace

engine::Routine SceneRoutines::Switch(std::string scene, std::shared_ptr<engine::TaskCompletionSource<void>> done) {
  try {
    engine::SceneManager& scenes = engine::World::Current().Scenes();
    // The requested scene is not exempt: switching from "Home" to "Home" unloads it and loads it
    // afresh.
    for (const std::string& name : ContentScenes(scenes)) {
      auto unload = Checked(scenes.UnloadSceneAsync(name), "unload " + name);
      // Polled rather than yielded as a WaitUntil: GCC 12 destroys such a temporary twice in a coroutine.
      while (!unload->IsDone()) co_yield engine::WaitForNextFrame{};
    }
    auto load = Checked(scenes.LoadSceneAsync(scene, engine::LoadSceneMode::Additive), "load " + scene);
    while (!load->IsDone()) co_yield engine::WaitForNextFrame{};
    engine::Scene* loaded = scenes.GetSceneByName(scene);
    // Completion of the operation alone does not count as success; the scene must be present and
    // accept activation.
    if (loaded == nullptr || !scenes.SetActiveScene(*loaded))
      throw std::runtime_error("Scene " + scene + " did not load");
    engine::Log::Info("Active scene: " + scene);
  } catch (...) {
    done->TrySetException(std::current_exception());
    co_return;
  }
  done->TrySetResult();
}

engine::Routine SceneRoutines::Unload(std::string scene, std::shared_ptr<engine::TaskCompletionSource<void>> done) {
  try {
    engine::SceneManager& scenes = engine::World::Current().Scenes();
    auto unload = Checked(scenes.UnloadSceneAsync(scene), "unload " + scene);
    while (!unload->IsDone()) co_yield engine::WaitForNextFrame{};
  } catch (...) {
    done->TrySetException(std::current_exception());
    co_return;
  }
  done->TrySetResult();
}

}  // namespace Game::Flow
