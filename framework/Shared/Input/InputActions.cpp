/*
 * Builds the play actions from a JSON description. The constructor parses the text, finds the map
 * and the scheme's binding group, then takes or creates the map on the engine's input. MakeAction
 * finds or adds each of the three actions, joining its name with a binding of the group and
 * translating the binding's path and interaction text to engine values. The parsed JSON is dropped
 * when the constructor returns; what stays are pointers into the engine's map.
 */
#include "framework/Shared/Input/InputActions.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace VelloricGames::Input {
namespace {

using nlohmann::json;

// No processors and no interaction parameters: the engine's default press point and tap time apply.
constexpr std::string_view kActionsJson = R"({
  "version": 1,
  "name": "InputActions",
  "maps": [{
    "name": "Gameplay",
    "id": "7d1f3c52-8a41-4f7e-9b36-2c5d0e9a6b11",
    "actions": [
      {"name": "PointerMove", "type": "Value", "id": "c2a4e6f8-1b3d-4e5f-8a7b-9c0d1e2f3a41",
       "expectedControlType": "Vector2", "initialStateCheck": true},
      {"name": "Tap", "type": "Button", "id": "5e7a9c1b-3d5f-4a6b-8c9d-0e1f2a3b4c52",
       "expectedControlType": "Button", "initialStateCheck": false},
      {"name": "Hold", "type": "Button", "id": "9b1d3f5a-7c9e-4b2d-a4f6-8e0a2c4e6a63",
       "expectedControlType": "Button", "initialStateCheck": false}
    ],
    "bindings": [
      {"id": "1a2b3c4d-5e6f-4a7b-8c9d-0e1f2a3b4c01", "path": "<Pointer>/position", "interactions": "",
       "processors": "", "groups": "Touchscreen;Keyboard&mouse", "action": "PointerMove"},
      {"id": "2b3c4d5e-6f7a-4b8c-9d0e-1f2a3b4c5d02", "path": "<Touchscreen>/press", "interactions": "Tap",
       "processors": "", "groups": "Touchscreen", "action": "Tap"},
      {"id": "3c4d5e6f-7a8b-4c9d-0e1f-2a3b4c5d6e03", "path": "<Mouse>/leftButton", "interactions": "Press",
       "processors": "", "groups": "Keyboard&mouse", "action": "Tap"},
      {"id": "4d5e6f7a-8b9c-4d0e-1f2a-3b4c5d6e7f04", "path": "<Pointer>/press", "interactions": "Press",
       "processors": "", "groups": "Touchscreen;Keyboard&mouse", "action": "Hold"}
    ]
  }],
  "controlSchemes": [
    {"name": "Touchscreen", "bindingGroup": "Touchscreen",
     "devices": [{"devicePath": "<Touchscreen>", "isOptional": false, "isOR": false}]},
    {"name": "Keyboard&mouse", "bindingGroup": "Keyboard&mouse",
     "devices": [{"devicePath": "<Keyboard>", "isOptional": false, "isOR": false},
                 {"devicePath": "<Mouse>", "isOptional": false, "isOR": false}]}
  ]
})";

// Returns a reference into `list`, so the list must outlive the result. The first entry with the
// name wins, and `what` only words the error.
const json& Named(const json& list, std::string_view name, const std::string& what) {
  for (const json& entry : list) {
    if (entry.at("name").get<std::string>() == name) return entry;
  }
  throw std::out_of_range("no " + what + " '" + std::string(name) + "'");
}

// Compares whole names between semicolons, so "Touch" does not match "Touchscreen;Keyboard&mouse".
bool InGroup(const std::string& groups, std::string_view group) {
  std::size_t start = 0;
  while (start <= groups.size()) {
    // Without a further ';' find returns npos, which min turns into the text's size.
    // "Touchscreen;Keyboard&mouse" has 26 characters: the parts run from 0 to 11 and from 12 to
    // 26, then start becomes 27 and the loop ends.
    const std::size_t end = std::min(groups.find(';', start), groups.size());
    if (std::string_view(groups).substr(start, end - start) == group) return true;
    start = end + 1;
  }
  return false;
}

engine::InputBinding BindingOf(const std::string& path) {
  if (path == "<Pointer>/position") return engine::InputBinding::PointerPosition;
  // Touch and mouse presses map to the same pointer press of the engine.
  if (path == "<Pointer>/press" || path == "<Touchscreen>/press" || path == "<Mouse>/leftButton") {
    return engine::InputBinding::PointerPress;
  }
  throw std::out_of_range("no input control '" + path + "'");
}

// Text other than exactly "Tap" or "Hold" gives Press; unlike an unknown path, it does not throw.
engine::InputInteraction InteractionOf(const std::string& interactions) {
  if (interactions == "Tap") return engine::InputInteraction::Tap;
  if (interactions == "Hold") return engine::InputInteraction::Hold;
  return engine::InputInteraction::Press;
}

// The action as the map already holds it (an earlier set on the same input), or made from its binding of
// the scheme's group.
engine::InputAction& MakeAction(engine::InputActionMap& map, const json& mapJson, std::string_view name,
                                std::string_view group) {
  // The result is not needed: the call is there to throw when the JSON lacks the action, even if
  // the map already holds it.
  Named(mapJson.at("actions"), name, "input action");
  // An existing action keeps the binding it was made with, whatever `group` says.
  if (engine::InputAction* existing = map.FindAction(name)) return *existing;
  for (const json& binding : mapJson.at("bindings")) {
    if (binding.at("action").get<std::string>() != name || !InGroup(binding.at("groups"), group)) continue;
    // The first match wins. In the default text, "Touchscreen" gives Tap the touch press with the
    // Tap interaction, while "Keyboard&mouse" gives it the left button with Press.
    return map.AddAction(std::string(name), BindingOf(binding.at("path")), InteractionOf(binding.at("interactions")));
  }
  throw std::out_of_range("no binding of input action '" + std::string(name) + "' for '" + std::string(group) + "'");
}

}  // namespace

InputActions::InputActions(engine::Input& input, std::string_view scheme, std::string_view text) {
  const json set = json::parse(text);
  // This is a reference into `set`, which therefore has to live until the last MakeAction call.
  const json& mapJson = Named(set.at("maps"), "Gameplay", "input action map");
  // The scheme is looked up before the engine's input is touched, so an unknown one throws with no
  // map added.
  const std::string group = Named(set.at("controlSchemes"), scheme, "control scheme").at("bindingGroup");
  // Sets made on the same input share one map, so enabling or disabling it through one of them
  // affects the others too.
  gameplay_ = input.FindActionMap("Gameplay");
  if (gameplay_ == nullptr) gameplay_ = &input.AddActionMap("Gameplay");
  pointerMove_ = &MakeAction(*gameplay_, mapJson, "PointerMove", group);
  tap_ = &MakeAction(*gameplay_, mapJson, "Tap", group);
  hold_ = &MakeAction(*gameplay_, mapJson, "Hold", group);
}

std::string_view InputActions::DefaultJson() { return kActionsJson; }

}  // namespace VelloricGames::Input
