#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"

namespace engine {

class Scene;

// Position, rotation and scale relative to the parent, and the ordered list of children (sibling order).
class Transform : public Component {
 public:
  Transform() = default;

  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 position) { localPosition_ = position; OnChanged(); }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion rotation) { localRotation_ = rotation; OnChanged(); }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale) { localScale_ = scale; OnChanged(); }

  Vector3 Position() const;
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  // World scale, ignoring the skew that rotated non-uniform parents would add.
  Vector3 LossyScale() const;

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }

  Transform* Parent() const { return parent_; }
  // Moves this object under `parent` (null: to the root of its scene) as its last child. With
  // `worldPositionStays` the world position, rotation and scale are kept; otherwise the local ones.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& Root();
  bool IsChildOf(const Transform& ancestor) const;

  const std::vector<Transform*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // A child by name, or by a path of names joined with '/'.
  Transform* Find(std::string_view path) const;

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

 protected:
  // Called after any local value or the parent changed; derived transforms refresh what depends on them.
  virtual void OnChanged() {}
  // Called after a child was added, taken away or moved among its siblings.
  virtual void OnChildrenChanged() {}

 private:
  friend class World;
  std::vector<Transform*>& SiblingList();
  void DetachFromParent();
  static void SetSceneOfSubtree(Transform& transform, Scene* scene);

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
