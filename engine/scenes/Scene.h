/*
 * Holds the state of one scene, which SceneManager, Transform and World change directly as friends
 * while other code only reads it.
 */
#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// A loaded scene: a name and its root objects in sibling order.
class Scene {
 public:
  Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  int Handle() const { return handle_; }
  bool IsLoaded() const { return loaded_; }
  std::vector<GameObject*> RootGameObjects() const;
  const std::vector<Transform*>& Roots() const { return roots_; }

 private:
  friend class SceneManager;
  friend class Transform;
  friend class World;

  std::string name_;
  int handle_;
  bool loaded_ = false;
  // Not owned: plain pointers to the transforms of the root objects, in sibling order.
  std::vector<Transform*> roots_;
};

}  // namespace engine
