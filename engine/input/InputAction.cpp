/*
 * Runs the phase machine of one action. Tick brings the passing of time and Handle the pointer
 * events, and both report changes through Raise, which sets phase_ and then calls the listeners. A
 * listener may disable the action, so code that goes on after Raise checks phase_ again.
 */
#include "engine/input/InputAction.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

InputAction::InputAction(std::string name, InputBinding binding, InputInteraction interaction, double duration)
    : name_(std::move(name)), binding_(binding), interaction_(interaction), duration_(duration) {
  // Negative durations take the default too.
  if (duration_ <= 0) duration_ = interaction == InputInteraction::Tap ? kDefaultTapTime : kDefaultHoldTime;
}

InputAction::ListenerId InputAction::Add(InputActionPhase phase, Callback callback) {
  listeners_.push_back({nextId_, phase, std::move(callback)});
  return nextId_++;
}

void InputAction::RemoveListener(ListenerId id) {
  std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
}

void InputAction::Raise(InputActionPhase phase, double now) {
  phase_ = phase;
  const InputActionContext context{*this, phase, position_, now, pressTime_};
  // A copy: callbacks may add or remove listeners, or disable the action.
  const auto listeners = listeners_;
  // Since this walks the copy, a listener removed by an earlier callback is still called this
  // time, and one added waits for the next Raise.
  for (const Listener& listener : listeners) {
    if (listener.phase != phase) continue;
    try {
      listener.callback(context);
    } catch (const std::exception& error) {
      Log::Error("Input action '" + name_ + "' callback failed: " + error.what());
    }
  }
  // Canceled is passed through, not rested in; the second test leaves a phase set by a callback
  // alone.
  if (phase == InputActionPhase::Canceled && phase_ == InputActionPhase::Canceled) phase_ = InputActionPhase::Waiting;
}

void InputAction::Enable() {
  if (Enabled()) return;
  phase_ = InputActionPhase::Waiting;
  pressing_ = false;
}

void InputAction::Disable() {
  if (!Enabled()) return;
  const bool inProgress = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
  pressing_ = false;
  if (inProgress) Raise(InputActionPhase::Canceled, lastTime_);
  // Set last, because Raise leaves a canceled action in Waiting.
  phase_ = InputActionPhase::Disabled;
}

void InputAction::Handle(const PointerEvent& event, double now) {
  if (!Enabled()) return;
  lastTime_ = now;
  position_ = event.position;
  if (binding_ == InputBinding::PointerPosition) {
    if (event.position == lastValue_) return;
    lastValue_ = event.position;
    Raise(InputActionPhase::Performed, now);
    if (phase_ == InputActionPhase::Performed) phase_ = InputActionPhase::Waiting;
    return;
  }
  if (event.kind == PointerEvent::Kind::Down) HandlePress(now);
  if (event.kind == PointerEvent::Kind::Up) HandleRelease(now);
}

void InputAction::HandlePress(double now) {
  if (pressing_) return;
  pressing_ = true;
  pressTime_ = now;
  Raise(InputActionPhase::Started, now);
  // The phase test skips Performed when a Started callback has disabled the action.
  if (interaction_ == InputInteraction::Press && phase_ == InputActionPhase::Started) Raise(InputActionPhase::Performed, now);
}

void InputAction::HandleRelease(double now) {
  if (!pressing_) return;  // a release without a press this action saw
  pressing_ = false;
  const bool inProgress = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
  // A tap that went stale is already back in Waiting, so its late release raises nothing.
  if (!inProgress) return;
  if (interaction_ == InputInteraction::Tap && phase_ == InputActionPhase::Started) {
    Raise(InputActionPhase::Performed, now);
    if (phase_ == InputActionPhase::Performed) phase_ = InputActionPhase::Waiting;
    return;
  }
  Raise(InputActionPhase::Canceled, now);
}

void InputAction::Tick(double now) {
  if (!Enabled()) return;
  lastTime_ = now;
  if (!pressing_ || phase_ != InputActionPhase::Started) return;
  // The small tolerance absorbs rounding in summed frame times: a press at 0.1 with a 0.5 hold
  // ripens at 0.6 even if the difference comes out a hair short.
  const bool ripe = now - pressTime_ >= duration_ - 1e-9;
  if (interaction_ == InputInteraction::Hold && ripe) Raise(InputActionPhase::Performed, now);
  // Strictly later than the limit, so with the default 0.2 a press at 0.1 is still a tap at 0.3.
  if (interaction_ == InputInteraction::Tap && now - pressTime_ > duration_ + 1e-9) Raise(InputActionPhase::Canceled, now);
}

}  // namespace engine
