#pragma once

#include "engine/math/Vector.h"

namespace engine {

class GameObject;

// One pointer gesture as the handlers see it. The object pointers are valid during the call only.
struct PointerEventData {
  Vector2 position;       // screen pixels, origin top-left
  Vector2 delta;          // since the previous event of the gesture
  Vector2 pressPosition;  // where the press began
  GameObject* pointerCurrentRaycast = nullptr;  // the topmost hit under the pointer now
  GameObject* pointerPress = nullptr;           // the object that took the press
  GameObject* pointerDrag = nullptr;            // the object that takes the drag
  bool dragging = false;
  bool eligibleForClick = false;
  // A potential-drag handler may clear it to have the drag begin at the first move.
  bool useDragThreshold = true;
};

// Components receive pointer events by implementing these. An event goes to the nearest object at or
// above the hit that has an active, enabled component implementing the handler, and to every such
// component on that object.
class IEventSystemHandler {
 protected:
  ~IEventSystemHandler() = default;
};

class IPointerDownHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerDown(PointerEventData& data) = 0;

 protected:
  ~IPointerDownHandler() = default;
};

class IPointerUpHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerUp(PointerEventData& data) = 0;

 protected:
  ~IPointerUpHandler() = default;
};

// Down and up on the same handler, without a drag in between.
class IPointerClickHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerClick(PointerEventData& data) = 0;

 protected:
  ~IPointerClickHandler() = default;
};

// The pointer came over / left the object while pressed (touch has no hover).
class IPointerEnterHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerEnter(PointerEventData& data) = 0;

 protected:
  ~IPointerEnterHandler() = default;
};

class IPointerExitHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerExit(PointerEventData& data) = 0;

 protected:
  ~IPointerExitHandler() = default;
};

// At the press, on the object that would take a drag.
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;

 protected:
  ~IInitializePotentialDragHandler() = default;
};

class IBeginDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& data) = 0;

 protected:
  ~IBeginDragHandler() = default;
};

class IDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrag(PointerEventData& data) = 0;

 protected:
  ~IDragHandler() = default;
};

class IEndDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnEndDrag(PointerEventData& data) = 0;

 protected:
  ~IEndDragHandler() = default;
};

// The event system's selection (the input field being edited, the last pressed selectable).
class ISelectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnSelect() = 0;

 protected:
  ~ISelectHandler() = default;
};

class IDeselectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDeselect() = 0;

 protected:
  ~IDeselectHandler() = default;
};

}  // namespace engine
