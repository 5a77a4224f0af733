/*
 * Moves a content rectangle within a viewport by pointer drags and lets it glide, spring back or
 * stop once released. Beginning a drag records where pointer and content started, and each drag
 * event places the content relative to those two points. LateUpdate then measures the velocity of
 * the drag, or runs Glide when there is none, and raises the change event. CalculateOffset holds
 * the rule for the limits that dragging, gliding and the rest check share, working on bounds in
 * the viewport's local space.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/AxisValue.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A critically damped spring towards `target`; `velocity` carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // The floor keeps the division below finite when the smoothing time is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x) and stays between 0 and 1 however long the frame, so the spring can't
  // blow up. For x = 1 it gives 1 / 2.715, about 0.368.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // True when the output has reached the far side of the target, seen from where this step began.
  if ((target - current > 0) == (output > target)) {  // never overshoot
    output = target;
    velocity = 0;
  }
  return output;
}

// Resistance of dragging past the end: the further out, the less the content follows.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // Grows with the distance but stays below the view size: 100 units out on a 400 view give about
  // 48. The sign follows the input.
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
  content_ = MakeWeak(content);
  restingAt_.reset();
  // Starts the velocity measurement from the new content's place, so a swap doesn't count as
  // movement.
  if (content) previousPosition_ = content->AnchoredPosition();
}

RectTransform& ScrollRect::Viewport() const {
  if (RectTransform* viewport = viewport_.Get()) return *viewport;
  auto* own = RectTransform::Of(GetGameObject());
  if (own == nullptr) throw std::logic_error("a scroll rect needs a rect transform on '" + GetGameObject().Name() + "'");
  return *own;
}

void ScrollRect::SetViewport(RectTransform* viewport) {
  viewport_ = MakeWeak(viewport);
  restingAt_.reset();
}

std::optional<ScrollRect::Placement> ScrollRect::PlacementOf(const RectTransform& content) const {
  const RectTransform& view = Viewport();
  // Under another parent the content could move without any of the values below changing. No
  // placement then means no resting, and LateUpdate does its full work each frame.
  if (content.Parent() != &view) return std::nullopt;
  return Placement{content.LocalPosition(), content.LocalRotation(), content.LocalScale(), content.GetRect(),
                   view.GetRect(), movementType_, horizontal_, vertical_};
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const Rect& rect = Viewport().GetRect();
  return {rect.Min(), rect.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* content = content_.Get();
  if (content == nullptr) return {};
  const RectTransform& view = Viewport();
  // Starts inside out, so the first corner replaces both ends.
  Bounds bounds{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (const Vector3& corner : content->GetWorldCorners()) {
    const Vector2 local = view.InverseTransformPoint(corner).XY();
    bounds.min = {std::min(bounds.min.x, local.x), std::min(bounds.min.y, local.y)};
    bounds.max = {std::max(bounds.max.x, local.x), std::max(bounds.max.y, local.y)};
  }
  // Content smaller than the view counts as the view's size, spread around its pivot.
  const Vector2 excess = ViewBounds().Size() - bounds.Size();
  // For example, content 300 high in a 400 view with a pivot of 1 gets all 100 extra units below
  // it, which makes the limits hold it at the top.
  for (int axis = 0; axis < 2; ++axis) {
    const float extra = AxisValue(excess, axis);
    if (extra <= 0) continue;
    const float pivot = AxisValue(content->Pivot(), axis);
    AxisValue(bounds.min, axis) -= extra * pivot;
    AxisValue(bounds.max, axis) += extra * (1 - pivot);
  }
  return bounds;
}

// Tests a move that has not been made yet. If the content's lower edge would end 50 above the
// view's, the offset is -50; if its upper edge would end 50 below the view's, it is +50. An axis
// that is switched off gives 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType_ == MovementType::Unrestricted) return offset;
  const Bounds view = ViewBounds();
  const Bounds content = ContentBounds();
  const bool enabled[2] = {horizontal_, vertical_};
  for (int axis = 0; axis < 2; ++axis) {
    if (!enabled[axis]) continue;
    const float min = AxisValue(content.min, axis) + AxisValue(delta, axis);
    const float max = AxisValue(content.max, axis) + AxisValue(delta, axis);
    const float minOffset = AxisValue(view.min, axis) - min;
    const float maxOffset = AxisValue(view.max, axis) - max;
    // The tolerance absorbs rounding, so content lying on its limit counts as inside and can come
    // to rest.
    if (minOffset < -0.001f) AxisValue(offset, axis) = minOffset;
    else if (maxOffset > 0.001f) AxisValue(offset, axis) = maxOffset;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* content = content_.Get();
  if (content == nullptr) return;
  const Vector2 current = content->AnchoredPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (position != current) content->SetAnchoredPosition(position);
}

float ScrollRect::NormalizedAlong(int axis) const {
  const Bounds view = ViewBounds();
  const Bounds content = ContentBounds();
  const float hidden = AxisValue(content.Size(), axis) - AxisValue(view.Size(), axis);
  // With nothing hidden there is no fraction to compute, and dividing would be by about zero, so
  // the answer is one end or the other.
  if (hidden <= 0.001f) return AxisValue(view.min, axis) > AxisValue(content.min, axis) ? 1.0f : 0.0f;
  return (AxisValue(view.min, axis) - AxisValue(content.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalizedAlong(position.x, 0);
  SetNormalizedAlong(position.y, 1);
}

void ScrollRect::SetNormalizedAlong(float value, int axis) {
  RectTransform* content = content_.Get();
  if (content == nullptr) return;
  const Bounds view = ViewBounds();
  const Bounds bounds = ContentBounds();
  const float hidden = AxisValue(bounds.Size(), axis) - AxisValue(view.Size(), axis);
  // The inverse of NormalizedAlong: 1200 units of content in a 400 view hide 800, so 0.5 wants the
  // content's lower edge 400 below the view's. The value is not limited to 0 to 1 here.
  const float wantedMin = AxisValue(view.min, axis) - value * hidden;
  Vector2 position = content->AnchoredPosition();
  const float moved = AxisValue(position, axis) + wantedMin - AxisValue(bounds.min, axis);
  if (std::fabs(moved - AxisValue(position, axis)) <= 0.01f) return;
  AxisValue(position, axis) = moved;
  content->SetAnchoredPosition(position);
  // Otherwise a glide in progress would carry the content away from the place just set.
  AxisValue(velocity_, axis) = 0;
}

// Stops a glide as soon as a drag becomes possible, before one has begun.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  RectTransform* content = content_.Get();
  if (content == nullptr || !IsActiveAndEnabled()) return;
  pointerStartLocal_ = Viewport().ScreenToLocalPoint(data.position);
  contentStart_ = content->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  RectTransform* content = content_.Get();
  if (!dragging_ || content == nullptr || !IsActiveAndEnabled()) return;
  const Vector2 pointerDelta = Viewport().ScreenToLocalPoint(data.position) - pointerStartLocal_;
  // Counted from the start of the drag rather than from the last event, so the resistance below
  // doesn't build up from event to event.
  Vector2 position = contentStart_ + pointerDelta;
  // The bounds reflect where the content is now, so the wanted position is passed as a difference
  // from that.
  const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    const Vector2 viewSize = ViewBounds().Size();
    for (int axis = 0; axis < 2; ++axis) {
      const float over = AxisValue(offset, axis);
      // The content has just been put back on its limit, and this lets it out again by the
      // resisted amount. Pulled 150 past the end of a 400 view, it ends up about 68 out.
      if (over != 0) AxisValue(position, axis) -= RubberDelta(over, AxisValue(viewSize, axis));
    }
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::Glide(RectTransform& content, float deltaTime) {
  const Vector2 offset = CalculateOffset({});
  if (offset == Vector2{} && velocity_ == Vector2{}) return;
  Vector2 position = content.AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    float& speed = AxisValue(velocity_, axis);
    float& at = AxisValue(position, axis);
    if (movementType_ == MovementType::Elastic && AxisValue(offset, axis) != 0) {
      // The target is the limit itself, and the spring keeps its speed in velocity_, so a glide
      // runs into it without a jolt.
      at = SmoothDamp(at, at + AxisValue(offset, axis), speed, elasticity_, deltaTime);
      if (std::fabs(speed) < 1) speed = 0;
    } else if (inertia_) {
      // Raising the rate to the frame time makes the decay independent of the frame rate: at
      // 0.135, a speed of 1000 is 135 after one second.
      speed *= std::pow(decelerationRate_, deltaTime);
      // Decay alone would only approach zero, while the rest check in LateUpdate needs exactly
      // zero.
      if (std::fabs(speed) < 1) speed = 0;
      at += speed * deltaTime;
    } else {
      speed = 0;
    }
  }
  if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content.AnchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.Get();
  if (content == nullptr) return;
  const bool still = !dragging_ && velocity_ == Vector2{};
  // Comparing placements notices when other code moves or resizes the content or the view, which
  // ends the rest.
  if (still && restingAt_ && restingAt_ == PlacementOf(*content)) return;
  const float deltaTime = Time::UnscaledDeltaTime();
  if (deltaTime > 0) {
    if (!dragging_) Glide(*content, deltaTime);
    if (dragging_ && inertia_) {
      const Vector2 newVelocity = (content->AnchoredPosition() - previousPosition_) / deltaTime;
      // Blends over several frames so that one jerky move doesn't decide the release speed: a
      // frame of 0.02 s takes 20% of the new velocity. The cap matters for frames longer than 0.1
      // s.
      velocity_ = Vector2::Lerp(velocity_, newVelocity, std::min(1.0f, deltaTime * 10));
    }
  }
  const Bounds view = ViewBounds();
  const Bounds bounds = ContentBounds();
  if (view != previousViewBounds_ || bounds != previousContentBounds_ || content->AnchoredPosition() != previousPosition_) {
    previousViewBounds_ = view;
    previousContentBounds_ = bounds;
    // Must come after the velocity was measured above, which needs the position of the frame
    // before.
    previousPosition_ = content->AnchoredPosition();
    onValueChanged_.Invoke(NormalizedPosition());
  }
  // Worked out after the listeners ran, so content they pushed past its limits is not taken to be
  // at rest.
  const bool atRest = !dragging_ && velocity_ == Vector2{} && CalculateOffset({}) == Vector2{};
  restingAt_ = atRest ? PlacementOf(*content) : std::nullopt;
}

}  // namespace engine
