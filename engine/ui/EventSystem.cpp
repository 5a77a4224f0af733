/*
 * Turns the pointer events of a frame into calls on the UI components under the pointer. Update
 * passes the input to Process, which hands each event to Press, Move or Release. These share one
 * gesture record: Press starts it, Move may turn it into a drag, and Release ends it. The record
 * refers to objects weakly and looks them up again at each event, so an object may vanish in the
 * middle of a gesture.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {
namespace {

std::vector<EventSystem*>& EnabledSystems() {
  static std::vector<EventSystem*> systems;
  return systems;
}

}  // namespace

// The system enabled last wins; when it is disabled, the one enabled before it takes over.
EventSystem* EventSystem::Current() { return EnabledSystems().empty() ? nullptr : EnabledSystems().back(); }

void EventSystem::OnEnable() { EnabledSystems().push_back(this); }

void EventSystem::OnDisable() {
  std::erase(EnabledSystems(), this);
  // Drops an open gesture without any up, exit or end-drag call.
  gesture_ = {};
}

void EventSystem::Update() {
  if (Input* input = Input::CurrentOrNull()) Process(input->State());
}

void EventSystem::Process(const InputState& state) {
  for (const PointerEvent& event : state.PointerEvents()) {
    switch (event.kind) {
      case PointerEvent::Kind::Down: Press(event.position); break;
      case PointerEvent::Kind::Move: Move(event.position); break;
      case PointerEvent::Kind::Up: Release(event.position); break;
    }
  }
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  GameObject* previous = selected_.Get();
  if (previous == object) return;
  // Stored before the handlers run, so they see the new selection, and a handler that selects the
  // same object again returns at once.
  selected_ = MakeWeak(object);
  ExecuteEvents::Execute<IDeselectHandler>(previous, [](IDeselectHandler& handler) { handler.OnDeselect(); });
  ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& handler) { handler.OnSelect(); });
}

GameObject* EventSystem::TopmostAt(Vector2 position) const {
  const auto hits = RaycastAll(position);
  return hits.empty() ? nullptr : hits.front().gameObject;
}

// Copies the gesture as it stands at the call. The delta runs from the last stored position, so it
// is zero at a press, where Press has just stored the same point.
PointerEventData EventSystem::MakeData(Vector2 position, GameObject* target) {
  PointerEventData data;
  data.position = position;
  data.delta = position - gesture_.position;
  data.pressPosition = gesture_.pressPosition;
  data.pointerCurrentRaycast = target;
  data.pointerPress = gesture_.press.Get();
  data.pointerDrag = gesture_.drag.Get();
  data.dragging = gesture_.dragging;
  data.eligibleForClick = gesture_.eligibleForClick;
  data.useDragThreshold = gesture_.useDragThreshold;
  return data;
}

// Carries only two fields back: the position, for the next delta, and the threshold choice that a
// handler may have changed. Other edits a handler makes to the data end with the event.
void EventSystem::Store(const PointerEventData& data) {
  gesture_.position = data.position;
  gesture_.useDragThreshold = data.useDragThreshold;
}

void EventSystem::Press(Vector2 position) {
  if (gesture_.pressed) Release(gesture_.position);  // a press without its release: end the old gesture
  // Looked up after that release, whose handlers may have changed what is on top.
  GameObject* target = TopmostAt(position);
  gesture_ = {};
  gesture_.pressed = true;
  gesture_.position = position;
  gesture_.pressPosition = position;
  PointerEventData data = MakeData(position, target);
  UpdateEnter(target, data);

  GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(target);
  // A press on nothing selectable passes null and so clears the selection. This happens before the
  // down handlers run.
  SetSelectedGameObject(selectable);

  GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      target, [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
  // An object that takes clicks but not presses must still be recorded, or Release would have no
  // press to match the click with.
  if (press == nullptr) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
  gesture_.press = MakeWeak(press);
  gesture_.eligibleForClick = true;

  GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(target);
  gesture_.drag = MakeWeak(drag);
  // Made anew because the press and drag objects were recorded after the first copy.
  data = MakeData(position, target);
  ExecuteEvents::Execute<IInitializePotentialDragHandler>(
      drag, [&](IInitializePotentialDragHandler& handler) { handler.OnInitializePotentialDrag(data); });
  Store(data);
}

void EventSystem::Move(Vector2 position) {
  if (!gesture_.pressed) {
    gesture_.position = position;
    return;
  }
  GameObject* target = TopmostAt(position);
  PointerEventData data = MakeData(position, target);
  UpdateEnter(target, data);
  GameObject* drag = gesture_.drag.Get();
  // When nothing takes drags, the press stays eligible for a click however far the finger wanders,
  // provided it lifts over the same handler.
  if (drag == nullptr) {
    Store(data);
    return;
  }
  // Measured from where the press began, not from the last event, so many small moves add up.
  const bool farEnough = Vector2::Distance(position, gesture_.pressPosition) >= dragThreshold_;
  if (!gesture_.dragging && (farEnough || !gesture_.useDragThreshold)) {
    // Begin handlers still see dragging as false. The data is a copy, so both it and the gesture
    // are updated afterwards for the calls that follow.
    ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
    gesture_.dragging = true;
    gesture_.eligibleForClick = false;
    data.dragging = true;
    data.eligibleForClick = false;
    // The press belonged to something that is not being dragged: it is over for it.
    if (GameObject* press = gesture_.press.Get(); press != drag) {
      ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
      gesture_.press.Reset();
      data.pointerPress = nullptr;
    }
  }
  // Also reached by the move that began the drag, so that first stretch is delivered as well.
  if (gesture_.dragging) {
    ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& handler) { handler.OnDrag(data); });
  }
  Store(data);
}

void EventSystem::Release(Vector2 position) {
  if (!gesture_.pressed) return;  // a release without a press
  // Plays the last stretch as a move first, so a drag reaches its end point. That move can still
  // start a drag and thereby cancel the click.
  if (position != gesture_.position) Move(position);
  GameObject* target = TopmostAt(position);
  PointerEventData data = MakeData(position, target);
  GameObject* press = gesture_.press.Get();
  ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
  // A click needs the handler under the lifted finger to be the one that took the press. Pressing
  // one button and lifting over another clicks neither.
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
  if (press != nullptr && press == clickHandler && gesture_.eligibleForClick) {
    ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
  }
  if (gesture_.dragging) {
    ExecuteEvents::Execute<IEndDragHandler>(gesture_.drag.Get(), [&](IEndDragHandler& handler) { handler.OnEndDrag(data); });
  }
  UpdateEnter(nullptr, data);  // a lifted finger is over nothing
  gesture_ = {};
  gesture_.position = position;
}

// Compares the nearest enter handlers instead of the raw hits, so moving between two children of
// one handler sends nothing. The old object hears its exit before the new one is recorded and
// entered.
void EventSystem::UpdateEnter(GameObject* target, PointerEventData& data) {
  GameObject* entered = ExecuteEvents::GetEventHandler<IPointerEnterHandler>(target);
  GameObject* previous = gesture_.enter.Get();
  if (entered == previous) return;
  ExecuteEvents::Execute<IPointerExitHandler>(previous, [&](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
  gesture_.enter = MakeWeak(entered);
  ExecuteEvents::Execute<IPointerEnterHandler>(entered, [&](IPointerEnterHandler& handler) { handler.OnPointerEnter(data); });
}

}  // namespace engine
