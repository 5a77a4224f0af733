/*
 * Holds all game objects by ownership and drives their components through creation, the frame
 * phases and destruction. New components enter a list of updatables and, once enabled, a queue for
 * Start; an update pass calls only those that are live and started. Destroy merely queues a weak
 * reference, and ProcessDestroyed later does the work. Hooks can re-enter nearly every method
 * here, so flags are set before hooks run, queues are moved out before they are walked, and list
 * slots are emptied rather than removed.
 */
#include "engine/objects/World.h"

#include <algorithm>
#include <functional>

#include "engine/core/Failures.h"
#include "engine/core/Log.h"
#include "engine/scenes/Scene.h"

namespace engine {
namespace {

// Each thread has its own current world, so a Scope on one thread does not affect another.
thread_local World* currentWorld = nullptr;

// Lifecycle hooks are user code: a failing one is logged and the world goes on.
template <class Hook>
void RunHook(Component& component, const char* hookName, Hook&& hook) {
  try {
    hook();
  } catch (...) {
    Failures::ReportUncaught(std::string(hookName) + " of a component on '" + component.GetGameObject().Name() + "'",
                             std::current_exception());
  }
}

}  // namespace

World::World() : scenes_(*this) {}

// Clearing here lets the teardown hooks run while the world's members still exist.
World::~World() { Clear(); }

void World::Clear() {
  // Hooks that run during teardown find this world as the current one.
  Scope scope(*this);
  scenes_.UnloadAll();
  // Iterates over a copy, because destroying a root removes it from the scene's own list.
  for (Transform* root : std::vector<Transform*>(scenes_.DontDestroyOnLoadScene().Roots())) {
    DestroyImmediate(root->GetGameObject());
  }
}

World& World::Current() {
  if (currentWorld == nullptr) throw std::logic_error("no current world");
  return *currentWorld;
}

World* World::CurrentOrNull() { return currentWorld; }

World::Scope::Scope(World& world) : scope_(currentWorld, world) {}

// Links the new transform directly into its parent or scene. The returned reference stays valid
// until the object is destroyed, since the map holds a pointer to it and rehashing does not move
// the object.
GameObject& World::CreateObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), std::move(transform)));
  GameObject& object = *owned;
  objects_.emplace(&object, std::move(owned));
  Transform& own = object.GetTransform();
  if (parent != nullptr) {
    object.scene_ = parent->GetGameObject().GetScene();
    own.parent_ = parent;
    parent->children_.push_back(&own);
  } else {
    object.scene_ = &scenes_.SceneForNewObjects();
    object.scene_->roots_.push_back(&own);
  }
  own.OnChanged();  // a derived transform (a rect transform) places itself in its parent
  // Comes last because the active state depends on the parent linked above.
  object.RefreshActiveInHierarchy();
  return object;
}

void World::Register(Component& component) {
  if (dynamic_cast<Transform*>(&component) != nullptr) return;  // transforms have no per-frame hooks
  // The index finds a component's slot without a search when it is destroyed.
  updateIndex_[&component] = updatables_.size();
  updatables_.push_back(&component);
}

void World::Awaken(Component& component) {
  if (component.awoken_) return;
  // Set before the hook, so an activation from inside Awake cannot run it twice.
  component.awoken_ = true;
  RunHook(component, "Awake", [&] { component.Awake(); });
}

void World::Enable(Component& component) {
  component.live_ = true;
  // A component enabled, disabled and enabled again before its Start is queued twice; RunStart
  // skips the second entry through started_.
  if (!component.started_) pendingStart_.push_back(MakeWeak(&component));
  RunHook(component, "OnEnable", [&] { component.OnEnable(); });
}

void World::Disable(Component& component) {
  component.live_ = false;
  RunHook(component, "OnDisable", [&] { component.OnDisable(); });
}

void World::RunStart() {
  // Components enabled while others start get their Start in the same pass.
  while (!pendingStart_.empty()) {
    // Start may enable other components and so append to pendingStart_, which would invalidate an
    // iteration over it.
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& weak : batch) {
      Component* component = weak.Get();
      if (component == nullptr || !component->live_ || component->started_) continue;
      component->started_ = true;
      RunHook(*component, "Start", [&] { component->Start(); });
    }
  }
}

void World::RunUpdate() {
  // Components added during the pass are not started yet, so the pass stops at the size it began with.
  const std::size_t count = updatables_.size();
  // Walks by index because a hook that adds a component can reallocate the vector. Empty slots
  // belong to destroyed components.
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = updatables_[i];
    if (component == nullptr || !component->live_ || !component->started_) continue;
    RunHook(*component, "Update", [&] { component->Update(); });
  }
}

void World::RunLateUpdate() {
  const std::size_t count = updatables_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = updatables_[i];
    // A component added during Update is within this count, but not being started keeps it out
    // until the next frame.
    if (component == nullptr || !component->live_ || !component->started_) continue;
    RunHook(*component, "LateUpdate", [&] { component->LateUpdate(); });
  }
}

void World::Destroy(Object& object) {
  // A repeated request is ignored, so an object is queued at most once.
  if (object.destroyRequested_ || !object.IsAlive()) return;
  if (dynamic_cast<Transform*>(&object) != nullptr) {
    Log::Error("Destroying the transform component is not permitted; destroy its game object instead");
    return;
  }
  object.destroyRequested_ = true;
  pendingDestroy_.push_back(MakeWeak(&object));
}

void World::ProcessDestroyed() {
  // OnDestroy hooks may destroy more objects; they go in the same pass.
  while (!pendingDestroy_.empty()) {
    auto batch = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& weak : batch) {
      Object* object = weak.Get();
      // The object may have gone earlier in this pass along with an ancestor.
      if (object == nullptr) continue;
      if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        DestroyImmediate(*gameObject);
      } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(*component);
      }
    }
  }
  // Slots may move only now, when this pass has finished and no index is in use by it.
  CompactUpdatables();
}

// Lists parents before their children, which lets DestroyImmediate free in reverse.
void World::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.GetTransform().Children()) CollectSubtree(child->GetGameObject(), out);
}

void World::DestroyImmediate(GameObject& object) {
  if (!object.IsAlive()) return;
  object.destroyRequested_ = true;
  object.RefreshActiveInHierarchy();  // runs OnDisable through the subtree

  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  // All OnDestroy hooks run before any lifetime in the subtree ends, so weak references between
  // its members still work inside them. A component that never awoke gets no OnDestroy.
  for (GameObject* member : subtree) {
    for (std::size_t i = 0; i < member->components_.size(); ++i) {
      Component& component = *member->components_[i];
      routines_.StopAll(component);
      if (component.awoken_ && !component.destroyed_) {
        component.destroyed_ = true;
        RunHook(component, "OnDestroy", [&] { component.OnDestroy(); });
      }
    }
  }

  // Detaching needs the parent and scene links, and leaves no list pointing at the object about to
  // be freed.
  object.GetTransform().DetachFromParent();
  for (GameObject* member : subtree) {
    for (auto& component : member->components_) {
      component->lifetime_.End();
      if (auto it = updateIndex_.find(component.get()); it != updateIndex_.end()) {
        // Emptying the slot keeps the other indexes in updateIndex_ valid.
        updatables_[it->second] = nullptr;
        updateIndex_.erase(it);
        updatablesHaveHoles_ = true;
      }
    }
    member->lifetime_.End();
  }
  // Children go before their parents so that no object outlives the transform that holds it.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) objects_.erase(*it);
}

// Runs OnDisable before OnDestroy. The final erase frees the component, so the reference must not
// be used after it.
void World::DestroyComponentNow(Component& component) {
  GameObject& owner = component.GetGameObject();
  routines_.StopAll(component);
  if (component.live_) Disable(component);
  if (component.awoken_ && !component.destroyed_) {
    component.destroyed_ = true;
    RunHook(component, "OnDestroy", [&] { component.OnDestroy(); });
  }
  component.lifetime_.End();
  if (auto it = updateIndex_.find(&component); it != updateIndex_.end()) {
    updatables_[it->second] = nullptr;
    updateIndex_.erase(it);
    updatablesHaveHoles_ = true;
  }
  std::erase_if(owner.components_, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

// Closes the gaps in order and renumbers: A, empty, C becomes A, C, and the index of C goes from 2
// to 1.
void World::CompactUpdatables() {
  if (!updatablesHaveHoles_) return;
  std::erase(updatables_, nullptr);
  for (std::size_t i = 0; i < updatables_.size(); ++i) updateIndex_[updatables_[i]] = i;
  updatablesHaveHoles_ = false;
}

void World::DontDestroyOnLoad(GameObject& object) { scenes_.MoveToKeptScene(object); }

void World::MoveRootToScene(GameObject& root, Scene& scene) {
  Transform& transform = root.GetTransform();
  // Must come before the scene changes, because a root is looked up in the list of its current
  // scene.
  transform.DetachFromParent();
  Transform::SetSceneOfSubtree(transform, &scene);
  scene.roots_.push_back(&transform);
}

GameObject* World::Find(std::string_view name) const {
  std::function<GameObject*(Transform*)> search = [&](Transform* at) -> GameObject* {
    GameObject& object = at->GetGameObject();
    // Ends the whole branch, as nothing below an inactive object is active. The kept scene is
    // searched last.
    if (!object.ActiveInHierarchy()) return nullptr;
    if (object.Name() == name) return &object;
    for (Transform* child : at->Children()) {
      if (GameObject* found = search(child)) return found;
    }
    return nullptr;
  };
  auto searchScene = [&](const Scene& scene) -> GameObject* {
    for (Transform* root : scene.Roots()) {
      if (GameObject* found = search(root)) return found;
    }
    return nullptr;
  };
  for (int i = 0; i < scenes_.SceneCount(); ++i) {
    if (GameObject* found = searchScene(scenes_.GetSceneAt(i))) return found;
  }
  return searchScene(const_cast<SceneManager&>(scenes_).DontDestroyOnLoadScene());
}

// Uses the world the object belongs to, not the current one.
void Destroy(Object& object) {
  if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
    gameObject->GetWorld().Destroy(object);
  } else if (auto* component = dynamic_cast<Component*>(&object)) {
    component->GetGameObject().GetWorld().Destroy(object);
  }
}

void DontDestroyOnLoad(GameObject& object) { object.GetWorld().DontDestroyOnLoad(object); }

}  // namespace engine
