/*
 * Builds an AnimatorController from JSON and looks up its parts by name. The from_json overloads
 * are reached through the JSON library's get and value calls, nesting from the controller down to
 * single conditions. Validate runs last, on the finished controller, because a transition may name
 * a state that is listed after it. Lookups return pointers into the controller's own vectors, so
 * changing those vectors can leave the pointers dangling.
 */
#include "engine/world/AnimatorController.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {
namespace {

// Searches front to back, so the first of several items with the same name wins; null when none
// matches.
template <class T>
const T* FindByName(const std::vector<T>& items, std::string_view name) {
  auto it = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
  return it == items.end() ? nullptr : &*it;
}

AnimatorParameterType ParameterTypeFromName(const std::string& name) {
  if (name == "bool") return AnimatorParameterType::Bool;
  if (name == "trigger") return AnimatorParameterType::Trigger;
  throw std::invalid_argument("unknown animator parameter type '" + name + "'");
}

void CheckTransitions(const AnimatorController& controller, const std::vector<AnimatorTransition>& transitions) {
  for (const AnimatorTransition& transition : transitions) {
    if (!controller.FindState(transition.to))
      throw std::invalid_argument("transition to unknown state '" + transition.to + "'");
    for (const AnimatorCondition& condition : transition.conditions) {
      if (!controller.FindParameter(condition.parameter)) {
        throw std::invalid_argument("transition condition on unknown parameter '" + condition.parameter + "'");
      }
    }
  }
}

// An empty clip name or default state passes, as both have a meaning of their own; any other name
// must resolve.
void Validate(const AnimatorController& controller) {
  for (const AnimatorState& state : controller.states) {
    if (!state.clip.empty() && !controller.FindClip(state.clip)) {
      throw std::invalid_argument("state '" + state.name + "' plays unknown clip '" + state.clip + "'");
    }
    CheckTransitions(controller, state.transitions);
  }
  CheckTransitions(controller, controller.anyStateTransitions);
  if (!controller.defaultState.empty() && !controller.FindState(controller.defaultState)) {
    throw std::invalid_argument("unknown default state '" + controller.defaultState + "'");
  }
}

}  // namespace

const AnimatorState* AnimatorController::FindState(std::string_view name) const { return FindByName(states, name); }

const AnimationClip* AnimatorController::FindClip(std::string_view name) const { return FindByName(clips, name); }

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
  return FindByName(parameters, name);
}

// Null only when no default is named and there are no states, or when a name set by hand does not
// resolve.
const AnimatorState* AnimatorController::DefaultState() const {
  if (!defaultState.empty()) return FindState(defaultState);
  return states.empty() ? nullptr : &states.front();
}

void from_json(const nlohmann::json& json, AnimatorParameter& parameter) {
  json.at("name").get_to(parameter.name);
  parameter.type = ParameterTypeFromName(json.value("type", "bool"));
  parameter.defaultValue = json.value("default", false);
}

void from_json(const nlohmann::json& json, AnimatorCondition& condition) {
  json.at("parameter").get_to(condition.parameter);
  // A missing mode counts as "if", so the condition then expects true.
  const std::string mode = json.value("mode", "if");
  if (mode != "if" && mode != "ifNot") throw std::invalid_argument("unknown condition mode '" + mode + "'");
  condition.expected = mode == "if";
}

void from_json(const nlohmann::json& json, AnimatorTransition& transition) {
  json.at("to").get_to(transition.to);
  transition.conditions = json.value("conditions", std::vector<AnimatorCondition>{});
  // Left unset when the key is absent, which keeps "no exit time" distinct from an exit time of 0.
  if (json.contains("exitTime")) transition.exitTime = json.at("exitTime").get<float>();
}

void from_json(const nlohmann::json& json, AnimatorState& state) {
  json.at("name").get_to(state.name);
  state.clip = json.value("clip", "");
  state.speed = json.value("speed", 1.0f);
  state.transitions = json.value("transitions", std::vector<AnimatorTransition>{});
}

void from_json(const nlohmann::json& json, AnimatorController& controller) {
  controller.parameters = json.value("parameters", std::vector<AnimatorParameter>{});
  controller.clips = json.value("clips", std::vector<AnimationClip>{});
  // The only required key here: at() throws without it, while an empty array is accepted.
  controller.states = json.at("states").get<std::vector<AnimatorState>>();
  controller.anyStateTransitions = json.value("anyState", std::vector<AnimatorTransition>{});
  controller.defaultState = json.value("defaultState", "");
  // Needs the parameters, clips and states filled in above, since it resolves names against them.
  Validate(controller);
}

}  // namespace engine
