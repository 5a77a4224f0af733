/*
 * Adds and clears child objects and runs actions later by means of coroutines. Both Execute
 * methods wrap the action in a routine and start it on the given component, which then drives it.
 */
#include "framework/Scripts/Utils/SceneObjectExtensions.h"

#include "engine/objects/World.h"

namespace Corvath::Utils {

namespace {

// The action is taken by value so that the coroutine frame owns it after the caller has returned.
engine::Routine NextFrame(std::function<void()> action) {
  co_yield engine::WaitForNextFrame{};
  action();
}

engine::Routine Periodically(float delay, std::function<void()> action) {
  while (true) {
    // Running before the wait makes the first call independent of the delay.
    action();
    co_yield engine::WaitForSeconds{delay};
  }
}

}  // namespace

engine::GameObject& SceneObjectExtensions::AddChild(engine::GameObject& object, std::string name) {
  return engine::GameObject::Create(std::move(name), &object.GetTransform());
}

void SceneObjectExtensions::CleanUpChildren(engine::Transform& transform) {
  const auto children = transform.Children();
  for (engine::Transform* child : children) engine::Destroy(child->GetGameObject());
}

void SceneObjectExtensions::ExecuteInNextFrame(engine::Component& component, std::function<void()> action) {
  component.StartRoutine(NextFrame(std::move(action)));
}

void SceneObjectExtensions::ExecutePeriodically(engine::Component& component, float delay,
                                                std::function<void()> action) {
  component.StartRoutine(Periodically(delay, std::move(action)));
}

}  // namespace Corvath::Utils
