/*
 * Owns a group of actions and passes time, events and enabling on to them in the order they were
 * added.
 */
#include "engine/input/InputActionMap.h"

#include <stdexcept>

namespace engine {

InputAction& InputActionMap::AddAction(std::string name, InputBinding binding, InputInteraction interaction,
                                       double duration) {
  // Held by pointer so that returned references stay valid when the vector grows.
  actions_.push_back(std::make_unique<InputAction>(std::move(name), binding, interaction, duration));
  InputAction& action = *actions_.back();
  // An action is born enabled, so one added to a disabled map has to be switched off here.
  if (!enabled_) action.Disable();
  return action;
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
  for (const auto& action : actions_) {
    if (action->Name() == name) return action.get();
  }
  return nullptr;
}

InputAction& InputActionMap::Action(std::string_view name) const {
  if (InputAction* action = FindAction(name)) return *action;
  throw std::out_of_range("no input action '" + std::string(name) + "' in map '" + name_ + "'");
}

void InputActionMap::Enable() {
  enabled_ = true;
  // Also turns on actions that were disabled one by one.
  for (const auto& action : actions_) action->Enable();
}

void InputActionMap::Disable() {
  enabled_ = false;
  for (const auto& action : actions_) action->Disable();
}

// Index loops: a callback may add actions.
void InputActionMap::Tick(double now) {
  // The size is read again on each pass, so an action added by a callback gets this same tick.
  for (std::size_t i = 0; i < actions_.size(); ++i) actions_[i]->Tick(now);
}

void InputActionMap::Handle(const PointerEvent& event, double now) {
  for (std::size_t i = 0; i < actions_.size(); ++i) actions_[i]->Handle(event, now);
}

}  // namespace engine
