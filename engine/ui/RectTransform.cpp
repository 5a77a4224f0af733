/*
 * Keeps a UI rectangle, its local position and its anchored values in step. Setters change the
 * anchored values and call Refresh, which derives the rectangle and local position from the
 * parent's rectangle and passes a changed rectangle down to the children. OnChanged handles the
 * other direction, turning a local position set from outside back into an anchored one. Changes
 * that affect layout are reported to LayoutRebuilder.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>

#include "engine/ui/AxisValue.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Screen.h"

namespace engine {
GameObject& RectTransform::CreateObject(std::string name, Transform* parent) {
  return GameObject::CreateWith<RectTransform>(std::move(name), parent);
}

RectTransform* RectTransform::Of(const GameObject& object) {
  return dynamic_cast<RectTransform*>(&object.GetTransform());
}

void RectTransform::SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, anchorMax_); }

void RectTransform::SetAnchorMax(Vector2 anchor) { SetAnchors(anchorMin_, anchor); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  const bool changed = min != anchorMin_ || max != anchorMax_;
  anchorMin_ = min;
  anchorMax_ = max;
  Refresh();
  // Refresh marks only when the rectangle changes, and moving both anchors together can leave it
  // equal, so the anchors need a check of their own.
  if (changed) LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::SetPivot(Vector2 pivot) {
  pivot_ = pivot;
  Refresh();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  anchoredPosition_ = position;
  Refresh();
}

void RectTransform::SetSizeDelta(Vector2 size) {
  sizeDelta_ = size;
  Refresh();
}

Vector2 RectTransform::OffsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::OffsetMax() const {
  return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
  const Vector2 change = offset - OffsetMin();
  sizeDelta_ -= change;
  // Moves the pivot just enough to keep the opposite corner still. With pivot 0.5 and a change of
  // 10, the size drops by 10 and the position rises by 5, so OffsetMax stays the same.
  anchoredPosition_ += Vector2::Scale(change, Vector2::One() - pivot_);
  Refresh();
}

void RectTransform::SetOffsetMax(Vector2 offset) {
  const Vector2 change = offset - OffsetMax();
  sizeDelta_ += change;
  anchoredPosition_ += Vector2::Scale(change, pivot_);
  Refresh();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  const engine::Rect& r = rect_;
  return {TransformPoint({r.XMin(), r.YMin(), 0}), TransformPoint({r.XMin(), r.YMax(), 0}),
          TransformPoint({r.XMax(), r.YMax(), 0}), TransformPoint({r.XMax(), r.YMin(), 0})};
}

engine::Rect RectTransform::ScreenRect() const {
  Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (const Vector3& corner : GetWorldCorners()) {
    min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
    max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
  }
  const auto screenHeight = static_cast<float>(Screen::Height());
  // Flips y: on a screen 960 high, corners from y = 900 to 950 give a top of 10 and a height of
  // 50.
  return {min.x, screenHeight - max.y, max.x - min.x, max.y - min.y};
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 screenPoint) const {
  const Vector3 world{screenPoint.x, static_cast<float>(Screen::Height()) - screenPoint.y, 0};
  return InverseTransformPoint(world).XY();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int a = static_cast<int>(axis);
  const engine::Rect parent = ParentRect();
  // The part of the size the anchors already supply. In a parent 1080 wide with anchors 0 and 0.5
  // it is 540, so a size of 600 needs a delta of 60.
  const float span = AxisValue(parent.Size(), a) * (AxisValue(anchorMax_, a) - AxisValue(anchorMin_, a));
  AxisValue(sizeDelta_, a) = size - span;
  Refresh();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  const float anchor = fromEnd ? 1.0f : 0.0f;
  // Written directly and not through SetAnchors, so moving the anchors here marks no layout unless
  // the rectangle changes too.
  AxisValue(anchorMin_, axis) = anchor;
  AxisValue(anchorMax_, axis) = anchor;
  AxisValue(sizeDelta_, axis) = size;
  const float pivot = AxisValue(pivot_, axis);
  // The position is that of the pivot. With size 100, inset 10 and pivot 0.5 it is 60 from the
  // left edge and -60 from the right one.
  AxisValue(anchoredPosition_, axis) = fromEnd ? -inset - size * (1 - pivot) : inset + size * pivot;
  Refresh();
}

void RectTransform::SetInsetFromParentEdge(Edge edge, float inset) {
  const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  SetInsetAndSizeFromParentEdge(edge, inset, AxisValue(sizeDelta_, axis));
}

engine::Rect RectTransform::ParentRect() const {
  const auto* parent = dynamic_cast<const RectTransform*>(Parent());
  return parent ? parent->rect_ : engine::Rect{};
}

Vector2 RectTransform::AnchorReference(const engine::Rect& parent) const {
  // When the anchors are apart, the reference point lies between them at the pivot's fraction:
  // anchors 0.5 and 1 with pivot 0.5 give 0.75 of the parent.
  const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return parent.Min() + Vector2::Scale(parent.Size(), anchor);
}

void RectTransform::Refresh() {
  const engine::Rect parent = ParentRect();
  const Vector2 size = Vector2::Scale(anchorMax_ - anchorMin_, parent.Size()) + sizeDelta_;
  const engine::Rect previous = rect_;
  rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};

  const Vector2 local = AnchorReference(parent) + anchoredPosition_;
  // Tells OnChanged that this move is Refresh's own; otherwise it would start another Refresh from
  // inside this one.
  refreshing_ = true;
  SetLocalPosition({local.x, local.y, LocalPosition().z});
  refreshing_ = false;
  appliedLocal_ = local;

  // A pure move ends here, since children are placed from this rectangle and not from its
  // position. This also stops the recursion at the first unchanged rectangle.
  if (rect_ == previous) return;
  LayoutRebuilder::MarkLayoutForRebuild(*this);
  for (Transform* child : Children()) {
    if (auto* rectChild = dynamic_cast<RectTransform*>(child)) rectChild->Refresh();
  }
}

void RectTransform::OnChildrenChanged() { LayoutRebuilder::MarkLayoutForRebuild(*this); }
void RectTransform::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(*this); }
void RectTransform::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(*this); }

void RectTransform::OnChanged() {
  if (refreshing_) return;
  const Vector3 local = LocalPosition();
  // A position other than the one Refresh last wrote was set from outside, so the anchored
  // position must follow before Refresh runs, or Refresh would undo the move. An equal one keeps
  // the anchored position, for example under a new parent.
  if (local.x != appliedLocal_.x || local.y != appliedLocal_.y) {
    anchoredPosition_ = local.XY() - AnchorReference(ParentRect());
  }
  Refresh();
}

}  // namespace engine
