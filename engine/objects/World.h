#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/CurrentScope.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Routine.h"
#include "engine/scenes/SceneManager.h"

namespace engine {

// Owns every game object and runs their lifecycle hooks, phase by phase, as the frame loop asks.
// One world is "current" while a World::Scope for it lives (the engine sets it up; tests make their own).
class World {
 public:
  World();
  ~World();
  // Unloads every scene and destroys the objects kept across loads, at once.
  void Clear();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* CurrentOrNull();
  class Scope {
   public:
    explicit Scope(World& world);

   private:
    CurrentScope<World> scope_;
  };

  SceneManager& Scenes() { return scenes_; }
  RoutineRunner& Routines() { return routines_; }

  GameObject& CreateObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent);
  // Destruction takes effect at the end of the frame (ProcessDestroyed). A transform cannot be destroyed
  // on its own: destroy its game object.
  void Destroy(Object& object);
  // At once; for scene unloading and teardown, never from inside a lifecycle hook of the same object.
  void DestroyImmediate(GameObject& object);
  void DontDestroyOnLoad(GameObject& object);
  void MoveRootToScene(GameObject& root, Scene& scene);

  // Frame phases, in the order the loop calls them.
  void RunStart();
  void RunUpdate();
  void RunLateUpdate();
  void ProcessDestroyed();

  std::size_t ObjectCount() const { return objects_.size(); }
  // The first active object with this name, searching every loaded scene's roots depth first.
  GameObject* Find(std::string_view name) const;

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneManager;

  void Register(Component& component);
  void Awaken(Component& component);
  void Enable(Component& component);
  void Disable(Component& component);
  void DestroyComponentNow(Component& component);
  void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);
  void CompactUpdatables();

  std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> updatables_;
  std::unordered_map<const Component*, std::size_t> updateIndex_;
  bool updatablesHaveHoles_ = false;
  std::vector<WeakRef<Component>> pendingStart_;
  std::vector<WeakRef<Object>> pendingDestroy_;
  SceneManager scenes_;
  RoutineRunner routines_;
};

// Destroys a game object (with its subtree) or a component at the end of the frame.
void Destroy(Object& object);
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
