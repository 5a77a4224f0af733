#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/AsyncOperation.h"
#include "engine/scenes/Scene.h"

namespace engine {

class World;
class GameObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

// A scene load or unload under way. It completes at the start of a later frame, never inside the call
// that asked for it.
class SceneOperation final : public IAsyncOperation {
 public:
  bool IsDone() const override { return done_; }
  float Progress() const { return done_ ? 1.0f : 0.0f; }
  // Called once when done (at once if it already is).
  void OnCompleted(std::function<void()> callback);
  const std::string& SceneName() const { return sceneName_; }

 private:
  friend class SceneManager;
  void Complete();

  std::string sceneName_;
  bool done_ = false;
  std::vector<std::function<void()>> callbacks_;
};

// Builds the content of a scene when it loads: creates its objects (they land in the scene being loaded).
using SceneBuilder = std::function<void(Scene&)>;

// The scenes of one world: registration of their content, additive loading and unloading as operations
// that complete on a later frame, the active scene (where new objects go) and the objects kept across loads.
class SceneManager {
 public:
  explicit SceneManager(World& world);
  ~SceneManager();

  void Register(std::string name, SceneBuilder builder);
  bool IsRegistered(std::string_view name) const;

  // Null, with an error logged, when no scene of that name is registered.
  std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive);
  // Null, with an error logged, when no such scene is loaded.
  std::shared_ptr<SceneOperation> UnloadSceneAsync(const std::string& name);
  // Loads at once; for the first scene of the process.
  Scene& LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

  Scene* ActiveScene() const { return active_; }
  bool SetActiveScene(Scene& scene);
  Scene* GetSceneByName(std::string_view name) const;
  int SceneCount() const { return static_cast<int>(loaded_.size()); }
  Scene& GetSceneAt(int index) const { return *loaded_.at(static_cast<std::size_t>(index)); }
  // Where objects kept across loads live; it is never unloaded and is not counted among the loaded scenes.
  Scene& DontDestroyOnLoadScene() { return *keptScene_; }
  void MoveToKeptScene(GameObject& root);

  // The scene new objects go into: the scene being built while a scene loads, else the active one.
  Scene& SceneForNewObjects();

  using SceneLoadedHandler = std::function<void(Scene&, LoadSceneMode)>;
  using SceneHandler = std::function<void(Scene&)>;
  void OnSceneLoaded(SceneLoadedHandler handler) { loadedHandlers_.push_back(std::move(handler)); }
  void OnSceneUnloaded(SceneHandler handler) { unloadedHandlers_.push_back(std::move(handler)); }

  // Runs the operations asked for before this call, in order; the loop calls it as each frame begins.
  void ProcessOperations();
  // Unloads every scene at once; for teardown.
  void UnloadAll();

 private:
  struct Pending {
    bool load;
    LoadSceneMode mode;
    std::shared_ptr<SceneOperation> operation;
  };
  Scene& Load(const std::string& name, LoadSceneMode mode);
  void Unload(Scene& scene);

  World& world_;
  std::vector<std::pair<std::string, SceneBuilder>> builders_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  std::unique_ptr<Scene> keptScene_;
  Scene* active_ = nullptr;
  Scene* building_ = nullptr;
  int nextHandle_ = 1;
  std::deque<Pending> pending_;
  std::vector<SceneLoadedHandler> loadedHandlers_;
  std::vector<SceneHandler> unloadedHandlers_;
};

}  // namespace engine
