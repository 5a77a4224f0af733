/*
 * World position, rotation and scale are not stored but computed on each call by walking up the
 * parent chain, and the world setters convert back to local values. Hierarchy links are kept on
 * both sides: a transform points to its parent, and is listed in that parent's children or,
 * without a parent, in the roots of its scene. Code that changes one side must change the other.
 * The virtual notifications come after the links and values are updated.
 */
#include "engine/objects/Transform.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/scenes/Scene.h"

namespace engine {
namespace {

// Divides per axis and gives 0 for a zero divisor, so a flattened axis yields no infinity or NaN:
// {6, 6, 6} by {2, 0, 3} is {3, 0, 2}.
Vector3 Divide(Vector3 v, Vector3 by) {
  auto safe = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
  return {safe(v.x, by.x), safe(v.y, by.y), safe(v.z, by.z)};
}
}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
  const Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse: the outermost ancestor first, then this transform's offset,
// rotation and scale.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  return Divide(localRotation_.Inverse() * (inParent - localPosition_), localScale_);
}

Vector3 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quaternion rotation) {
  SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
  return parent_ ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

// Without a parent the object must already be in a scene, since its root list is used.
std::vector<Transform*>& Transform::SiblingList() {
  if (parent_) return parent_->children_;
  return GetGameObject().GetScene()->roots_;
}

void Transform::DetachFromParent() {
  if (parent_ == nullptr && GetGameObject().GetScene() == nullptr) return;
  // SiblingList reads parent_, so the entry has to go before the pointer is cleared.
  std::erase(SiblingList(), this);
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // The same parent keeps the sibling index, but null is let through, which moves a root to the
  // end of its list.
  if (parent == parent_ && parent != nullptr) return;
  if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) return;  // would make a cycle
  // World values must be read while the old parent is still linked.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = LossyScale();
  Scene* scene = parent ? parent->GetGameObject().GetScene() : GetGameObject().GetScene();
  Transform* previousParent = parent_;

  DetachFromParent();
  parent_ = parent;
  if (GetGameObject().GetScene() != scene) SetSceneOfSubtree(*this, scene);
  SiblingList().push_back(this);

  if (worldPositionStays) {
    localScale_ = parent ? Divide(scale, parent->LossyScale()) : scale;
    localRotation_ = parent ? parent->Rotation().Inverse() * rotation : rotation;
    localPosition_ = parent ? parent->InverseTransformPoint(position) : position;
  }
  OnChanged();
  GetGameObject().RefreshActiveInHierarchy();
  if (previousParent) previousParent->OnChildrenChanged();
  if (parent) parent->OnChildrenChanged();
}

Transform& Transform::Root() {
  Transform* at = this;
  while (at->parent_) at = at->parent_;
  return *at;
}

// Counts a transform as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* at = this; at != nullptr; at = at->parent_) {
    if (at == &ancestor) return true;
  }
  return false;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

// Takes one name per pass among direct children, first match winning, inactive ones included.
// "a/b" looks for "a", then for "b" below it; an empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty() && at != nullptr) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const auto& children = at->children_;
    auto it = std::find_if(children.begin(), children.end(),
                           [&](const Transform* child) { return child->GetGameObject().Name() == name; });
    at = it == children.end() ? nullptr : *it;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
  auto& siblings = const_cast<Transform*>(this)->SiblingList();
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = SiblingList();
  std::erase(siblings, this);
  // The clamp uses the size without this transform: among three siblings, 1 << 30 becomes 2, the
  // end.
  const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
  OnChanged();
  if (parent_) parent_->OnChildrenChanged();
}

void Transform::SetSceneOfSubtree(Transform& transform, Scene* scene) {
  transform.GetGameObject().scene_ = scene;
  for (Transform* child : transform.Children()) SetSceneOfSubtree(*child, scene);
}

}  // namespace engine
