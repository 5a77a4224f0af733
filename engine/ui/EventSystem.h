#pragma once

#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/input/InputState.h"
#include "engine/objects/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {

class GameObject;

// Turns the pointer into UI events. A component: each Update it takes the frame's pointer events from the
// installed Input (taken at BeginFrame, so handlers run in the Update phase) and, per event in order,
// raycasts to the topmost target and sends
//   press:    pointer down (nearest down handler, else the nearest click handler takes the press),
//             potential drag, select;
//   move:     begin drag once the pointer is `DragThreshold` pixels from the press, then drag; a press
//             handler other than the drag handler then gets pointer up and loses its click;
//   release:  pointer up, click (when released over the same click handler and no drag began), end drag.
// The most recently enabled event system is the current one.
class EventSystem : public Component {
 public:
  static EventSystem* Current();

  float DragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const { return GraphicRaycaster::RaycastAll(screenPoint); }

  GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
  // Sends deselect to the old selection and select to the new one (null clears it).
  void SetSelectedGameObject(GameObject* object);

  // What Update does with the current input; tests and tools may call it with a state of their own.
  void Process(const InputState& state);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Gesture {
    bool pressed = false;
    Vector2 position;
    Vector2 pressPosition;
    WeakRef<GameObject> press;
    WeakRef<GameObject> drag;
    WeakRef<GameObject> enter;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
  };

  void Press(Vector2 position);
  void Move(Vector2 position);
  void Release(Vector2 position);
  void UpdateEnter(GameObject* target, PointerEventData& data);
  PointerEventData MakeData(Vector2 position, GameObject* target);
  void Store(const PointerEventData& data);
  GameObject* TopmostAt(Vector2 position) const;

  float dragThreshold_ = 10;
  Gesture gesture_;
  WeakRef<GameObject> selected_;
};

}  // namespace engine
