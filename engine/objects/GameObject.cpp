/*
 * Builds game objects, attaches components and carries activity changes down the tree. An object
 * is active in the hierarchy when its own flag is set, it is not being destroyed and its parent is
 * active, or, for a root, it has a scene. That result is cached, and only a change in it drives
 * the component hooks.
 */
#include "engine/objects/GameObject.h"

#include "engine/objects/World.h"
#include "engine/scenes/Scene.h"

namespace engine {

GameObject& GameObject::Create(std::string name, Transform* parent) {
  return CreateWithTransform(std::move(name), std::make_unique<Transform>(), parent);
}

GameObject& GameObject::CreateWithTransform(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
  return World::Current().CreateObject(std::move(name), std::move(transform), parent);
}

GameObject::GameObject(World& world, std::string name, std::unique_ptr<Transform> transform)
    : Object(std::move(name)), world_(&world) {
  transform->gameObject_ = this;
  // The transform goes in first, so it stays at the front and is the first component woken.
  components_.push_back(std::move(transform));
  transform_ = static_cast<Transform*>(components_.front().get());
}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& added = *component;
  added.gameObject_ = this;
  added.SetName(Name());
  components_.push_back(std::move(component));
  world_->Register(added);
  // On an inactive object the component is only registered; RefreshActiveInHierarchy wakes it
  // later.
  if (!activeInHierarchy_) return;
  world_->Awaken(added);
  // Checked after Awaken because Awake may have disabled or already enabled the component.
  if (added.enabled_ && !added.live_ && !added.destroyed_) world_->Enable(added);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_->Parent();
  const bool parentActive = parent ? parent->GetGameObject().activeInHierarchy_ : scene_ != nullptr;
  const bool active = activeSelf_ && !IsBeingDestroyed() && parentActive;
  // Children depend on this object only through the cached flag, so an unchanged value ends the
  // walk here.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  // Index loops: a hook may add components or children while we walk.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.destroyed_) continue;
    if (active) {
      world_->Awaken(component);
      // activeInHierarchy_ is read again because Awake may have deactivated this object.
      if (component.enabled_ && !component.live_ && activeInHierarchy_) world_->Enable(component);
    } else {
      // Routines are stopped for disabled components too, since disabling alone does not end them.
      world_->Routines().StopAll(component);
      if (component.live_) world_->Disable(component);
    }
  }
  const auto& children = transform_->Children();
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->GetGameObject().RefreshActiveInHierarchy();
}

}  // namespace engine
