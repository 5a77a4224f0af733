#pragma once

#include <optional>

#include "engine/core/Lifetime.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// Scrolls its content (a child of the viewport, by default the scroll rect's own rectangle) by dragging.
// Released, the content glides on with a velocity that decays by `decelerationRate` per second; past its
// ends it springs back (elastic, over about `elasticity` seconds, with rubber-band resistance while
// dragged), stops hard (clamped) or goes anywhere (unrestricted). Runs on unscaled time. At rest within its
// limits it does nothing until the content or the viewport changes.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content);
  RectTransform& Viewport() const;
  void SetViewport(RectTransform* viewport);
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool vertical) { vertical_ = vertical; }
  MovementType GetMovementType() const { return movementType_; }
  void SetMovementType(MovementType type) { movementType_ = type; }
  float Elasticity() const { return elasticity_; }
  void SetElasticity(float elasticity) { elasticity_ = elasticity; }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool inertia) { inertia_ = inertia; }
  float DecelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragging_; }

  // 0 to 1 along each axis: 0 shows the left / bottom end of the content, 1 the right / top end.
  Vector2 NormalizedPosition() const { return {NormalizedAlong(0), NormalizedAlong(1)}; }
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() const { return NormalizedAlong(0); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedAlong(value, 0); }
  float VerticalNormalizedPosition() const { return NormalizedAlong(1); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedAlong(value, 1); }
  // Raised with the normalised position when the content moved or changed size.
  UiEvent<Vector2>& OnValueChanged() { return onValueChanged_; }

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Bounds {
    Vector2 min;
    Vector2 max;
    Vector2 Size() const { return max - min; }
    bool operator==(const Bounds&) const = default;
  };
  // What the bounds depend on, when the content sits directly in the viewport.
  struct Placement {
    Vector3 contentPosition;
    Quaternion contentRotation;
    Vector3 contentScale;
    engine::Rect contentRect;
    engine::Rect viewRect;
    MovementType movementType;
    bool horizontal;
    bool vertical;
    bool operator==(const Placement&) const = default;
  };
  std::optional<Placement> PlacementOf(const RectTransform& content) const;
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  // How far the content must move to be back within its limits after moving by `delta`.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  float NormalizedAlong(int axis) const;
  void SetNormalizedAlong(float value, int axis);
  void Glide(RectTransform& content, float deltaTime);

  WeakRef<RectTransform> content_;
  WeakRef<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStartLocal_;
  Vector2 contentStart_;
  Vector2 previousPosition_;
  Bounds previousContentBounds_;
  Bounds previousViewBounds_;
  std::optional<Placement> restingAt_;  // set while at rest within the limits
  UiEvent<Vector2> onValueChanged_;
};

}  // namespace engine
