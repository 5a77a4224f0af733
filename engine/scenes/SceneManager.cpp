/*
 * Loads and unloads scenes for one world. Asynchronous requests are checked when made, queued, and
 * run by ProcessOperations, which then completes each operation; LoadScene takes the same Load
 * path at once. While a builder runs, building_ directs new objects into its scene; otherwise they
 * go to active_, which is either null or one of the scenes in loaded_. The kept scene stands apart
 * from that list, so unloading never reaches it.
 */
#include "engine/scenes/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/objects/World.h"

namespace engine {

void SceneOperation::OnCompleted(std::function<void()> callback) {
  if (done_) {
    callback();
    return;
  }
  callbacks_.push_back(std::move(callback));
}

void SceneOperation::Complete() {
  // Set before the callbacks run, so that one which calls OnCompleted again has its callback run
  // at once instead of being added to a list nobody will read.
  done_ = true;
  auto callbacks = std::move(callbacks_);
  for (auto& callback : callbacks) callback();
}

SceneManager::SceneManager(World& world)
    : world_(world), keptScene_(std::make_unique<Scene>("DontDestroyOnLoad", 0)) {
  // Handle 0 is its own, as nextHandle_ starts at 1.
  keptScene_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, SceneBuilder builder) {
  auto it = std::find_if(builders_.begin(), builders_.end(), [&](const auto& entry) { return entry.first == name; });
  if (it != builders_.end()) {
    // Registering a name again replaces its builder; scenes already loaded keep their content.
    it->second = std::move(builder);
  } else {
    builders_.emplace_back(std::move(name), std::move(builder));
  }
}

bool SceneManager::IsRegistered(std::string_view name) const {
  return std::any_of(builders_.begin(), builders_.end(), [&](const auto& entry) { return entry.first == name; });
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  if (!IsRegistered(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return nullptr;
  }
  auto operation = std::make_shared<SceneOperation>();
  operation->sceneName_ = name;
  pending_.push_back({true, mode, operation});
  return operation;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  // Tests what is loaded now: a scene whose load is still queued is refused.
  if (GetSceneByName(name) == nullptr) {
    Log::Error("Scene '" + name + "' couldn't be unloaded because it is not loaded");
    return nullptr;
  }
  auto operation = std::make_shared<SceneOperation>();
  operation->sceneName_ = name;
  // The mode is a filler here, as ProcessOperations reads it only for loads.
  pending_.push_back({false, LoadSceneMode::Additive, operation});
  return operation;
}

Scene& SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  if (!IsRegistered(name)) throw std::invalid_argument("scene '" + name + "' has not been registered");
  return Load(name, mode);
}

void SceneManager::ProcessOperations() {
  std::deque<Pending> batch;
  // Takes the queue away first, so requests made by builders, handlers or callbacks wait for the
  // next call.
  batch.swap(pending_);
  for (auto& pending : batch) {
    if (pending.load) {
      Load(pending.operation->sceneName_, pending.mode);
    } else if (Scene* scene = GetSceneByName(pending.operation->sceneName_)) {
      Unload(*scene);
    }
    pending.operation->Complete();
  }
}

Scene& SceneManager::Load(const std::string& name, LoadSceneMode mode) {
  // Done before the new scene is added, which would otherwise be unloaded too. It also leaves
  // active_ null, so the new scene becomes active.
  if (mode == LoadSceneMode::Single) UnloadAll();
  loaded_.push_back(std::make_unique<Scene>(name, nextHandle_++));
  Scene& scene = *loaded_.back();
  scene.loaded_ = true;
  if (active_ == nullptr) active_ = &scene;

  // The previous value is restored below, so a builder that loads another scene goes on filling
  // its own afterwards.
  Scene* previous = std::exchange(building_, &scene);
  auto builder = std::find_if(builders_.begin(), builders_.end(), [&](const auto& entry) { return entry.first == name; });
  try {
    builder->second(scene);
  } catch (const std::exception& error) {
    // A failed build leaves the scene loaded with whatever was created so far, and the loaded
    // handlers are still called.
    Log::Error("Scene '" + name + "' failed to build: " + error.what());
  }
  building_ = previous;
  for (auto& handler : loadedHandlers_) handler(scene, mode);
  return scene;
}

void SceneManager::Unload(Scene& scene) {
  // A copy, so that the loop does not depend on roots_ staying unchanged while its objects are
  // destroyed.
  const auto roots = scene.roots_;
  for (Transform* root : roots) world_.DestroyImmediate(root->GetGameObject());
  scene.loaded_ = false;
  // Handlers see a scene that has lost its objects but is still in loaded_; with loaded_ false on
  // the scene itself, SetActiveScene refuses it.
  for (auto& handler : unloadedHandlers_) handler(scene);
  // Searched only after the handlers, since they may load or unload scenes and so move the
  // entries.
  auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& s) { return s.get() == &scene; });
  std::unique_ptr<Scene> removed = std::move(*it);
  loaded_.erase(it);
  // The longest-loaded remaining scene takes over.
  if (active_ == &scene) active_ = loaded_.empty() ? nullptr : loaded_.front().get();
}

void SceneManager::UnloadAll() {
  while (!loaded_.empty()) Unload(*loaded_.back());
}

bool SceneManager::SetActiveScene(Scene& scene) {
  if (!scene.loaded_ || &scene == keptScene_.get()) return false;
  active_ = &scene;
  return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  // When several loaded scenes share a name, the one loaded first is found.
  auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& scene) { return scene->Name() == name; });
  return it == loaded_.end() ? nullptr : it->get();
}

// Falls back from the scene being built to the active one and then to a new "Untitled" scene,
// which becomes active without the loaded handlers being called.
Scene& SceneManager::SceneForNewObjects() {
  if (building_) return *building_;
  if (active_) return *active_;
  // Like the engine this replaces, there is always a scene to create objects in.
  loaded_.push_back(std::make_unique<Scene>("Untitled", nextHandle_++));
  loaded_.back()->loaded_ = true;
  active_ = loaded_.back().get();
  return *active_;
}

void SceneManager::MoveToKeptScene(GameObject& root) {
  Transform& transform = root.GetTransform();
  // A child object is left where it is, with only a warning.
  if (transform.Parent() != nullptr) {
    Log::Warning("DontDestroyOnLoad only works for root game objects: '" + root.Name() + "'");
    return;
  }
  world_.MoveRootToScene(root, *keptScene_);
}

}  // namespace engine
