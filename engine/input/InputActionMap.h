#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"

namespace engine {

// A named set of actions ("Gameplay") enabled and disabled together. Maps start enabled.
class InputActionMap {
 public:
  explicit InputActionMap(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  InputAction& AddAction(std::string name, InputBinding binding, InputInteraction interaction = InputInteraction::Press,
                         double duration = 0);
  InputAction* FindAction(std::string_view name) const;
  // Throws std::out_of_range naming the action and the map when there is none.
  InputAction& Action(std::string_view name) const;
  const std::vector<std::unique_ptr<InputAction>>& Actions() const { return actions_; }

  bool Enabled() const { return enabled_; }
  void Enable();
  void Disable();

  // Actions see each step in the order they were added.
  void Tick(double now);
  void Handle(const PointerEvent& event, double now);

 private:
  std::string name_;
  std::vector<std::unique_ptr<InputAction>> actions_;
  bool enabled_ = true;
};

}  // namespace engine
