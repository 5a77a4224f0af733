#pragma once

#include <array>
#include <string>

#include "engine/math/Rect.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace engine {

// The transform of a UI object: a rectangle placed relative to its parent's rectangle by anchors (fractions
// of the parent's rectangle), a pivot (a fraction of its own rectangle), an anchored position (the pivot's
// offset from the anchor point) and a size delta (the size beyond the span of the anchors).
//
// Local space is y-up, as anchors are: (0, 0) is the parent's bottom-left corner. In an overlay canvas the
// world space is the screen in pixels with the origin bottom-left; ScreenRect() turns that into the
// top-left origin that input, the renderer and the UI dump use.
//
// The anchored values are authoritative: when the parent's rectangle changes the local position follows;
// when someone sets the local position directly the anchored position follows.
//
// A change of its rectangle, anchors, children or active state marks the layout it takes part in.
class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  RectTransform() = default;

  // A new active UI object (with a rect transform) under `parent`.
  static GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // The rect transform of an object, or null when it has a plain transform.
  static RectTransform* Of(const GameObject& object);

  Vector2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 anchor);
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 anchor);
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot);
  Vector2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 position);
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 size);
  // The lower-left and upper-right corners relative to the anchors.
  Vector2 OffsetMin() const;
  void SetOffsetMin(Vector2 offset);
  Vector2 OffsetMax() const;
  void SetOffsetMax(Vector2 offset);

  // The rectangle in local space (its corner is -pivot * size).
  const engine::Rect& GetRect() const { return rect_; }
  Vector2 Size() const { return rect_.Size(); }
  // World corners in the order bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetWorldCorners() const;
  // The screen pixels covered (bounding box of the world corners), origin top-left.
  engine::Rect ScreenRect() const;
  // A screen point (pixels, origin top-left) in this rectangle's local space, and whether it lies inside.
  Vector2 ScreenToLocalPoint(Vector2 screenPoint) const;
  bool ContainsScreenPoint(Vector2 screenPoint) const { return rect_.Contains(ScreenToLocalPoint(screenPoint)); }

  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the rectangle to one edge of the parent, `inset` away from it, with the given size (or keeping
  // its size) along that edge's axis. Layout groups place their children this way.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  void SetInsetFromParentEdge(Edge edge, float inset);

  // Recomputes the rectangle and the local position from the parent's rectangle, and the children's when
  // this rectangle changed.
  void Refresh();

 protected:
  void OnChanged() override;
  void OnChildrenChanged() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Rect ParentRect() const;
  Vector2 AnchorReference(const engine::Rect& parent) const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100, 100};
  engine::Rect rect_{-50, -50, 100, 100};
  Vector2 appliedLocal_;  // the local x, y that Refresh last wrote
  bool refreshing_ = false;
};

}  // namespace engine
