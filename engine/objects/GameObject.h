/*
 * Defines the object that ties components to a world and a scene, with templates that create and
 * look up components by type. New components pass through Attach, which sets their owner before
 * any hook runs. The searches over children and parents all rest on GetComponent or GetComponents
 * of a single object, so they share its rule of skipping components whose destroyed_ flag is set.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Transform.h"

namespace engine {

class Scene;
class World;

// A node of the world: a transform (which holds the children), and the components attached to it.
// The world owns every game object; destroying one destroys its subtree.
class GameObject final : public Object {
 public:
  // Creates an object in the current world's active scene, or under `parent`.
  static GameObject& Create(std::string name, Transform* parent = nullptr);
  // The same with a transform of a derived kind (a rect transform for UI objects).
  template <class TTransform>
  static GameObject& CreateWith(std::string name, Transform* parent = nullptr) {
    return CreateWithTransform(std::move(name), std::make_unique<TTransform>(), parent);
  }
  static GameObject& CreateWithTransform(std::string name, std::unique_ptr<Transform> transform, Transform* parent);

  ~GameObject() override;

  Transform& GetTransform() const { return *transform_; }
  Scene* GetScene() const { return scene_; }
  World& GetWorld() const { return *world_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    // Gives a readable error at compile time instead of a failed pointer conversion in Attach.
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before the move; the component itself stays at the same address when its unique_ptr
    // changes hands.
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  // For a component whose concrete type is known only at run time; it takes ownership.
  void AddComponentInstance(std::unique_ptr<Component> component) { Attach(std::move(component)); }

  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      // The cast also matches base classes of a component, so T may be a shared base. With several
      // matches the earliest attached wins.
      if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->destroyed_) return typed;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
      if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->destroyed_) found.push_back(typed);
    }
    return found;
  }
  // Depth first, this object first, children in sibling order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Unlike the typed lookups, this list keeps destroyed components that are still held, and its
  // first entry is the transform.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class World;
  friend class Transform;
  friend class SceneManager;

  GameObject(World& world, std::string name, std::unique_ptr<Transform> transform);
  void Attach(std::unique_ptr<Component> component);
  // Recomputes activeInHierarchy_ and runs the hooks that follow; needed after any change to the
  // active flag, parent or scene.
  void RefreshActiveInHierarchy();
  template <class F>
  void ForEachInSubtree(bool includeInactive, F&& visit) const;

  World* world_;
  Scene* scene_ = nullptr;
  Transform* transform_ = nullptr;  // also components_.front(), which owns it
  // Held by pointer so that references to components survive growth of the vector.
  std::vector<std::unique_ptr<Component>> components_;
  // The object's own wish, kept while a parent is inactive; activeInHierarchy_ is the combined
  // result.
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

template <class F>
void GameObject::ForEachInSubtree(bool includeInactive, F&& visit) const {
  // An inactive object ends the walk for its whole subtree, as nothing below it can be active.
  if (!includeInactive && !activeInHierarchy_) return;
  visit(*this);
  // visit must not add, remove or reorder children, because this loop iterates over the live list.
  for (Transform* child : transform_->Children()) child->GetGameObject().ForEachInSubtree(includeInactive, visit);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  ForEachInSubtree(includeInactive, [&](const GameObject& object) {
    // The walk cannot stop early, so the test keeps the first match from being replaced by later
    // ones.
    if (!found) found = object.GetComponent<T>();
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  ForEachInSubtree(includeInactive, [&](const GameObject& object) {
    auto here = object.GetComponents<T>();
    found.insert(found.end(), here.begin(), here.end());
  });
  return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  // Starts with this object itself and, unlike the child searches, does not look at whether
  // objects are active.
  for (const Transform* at = transform_; at != nullptr; at = at->Parent()) {
    if (T* found = at->GetGameObject().GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace engine
