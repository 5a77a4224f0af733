#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  bool defaultValue = false;
};

// A bool that must be true ("if") or false ("ifNot"), or a trigger that must be set ("if").
struct AnimatorCondition {
  std::string parameter;
  bool expected = true;
};

// Taken when every condition holds and, with an exit time, once the state's normalised time reached it.
// A transition without conditions waits for the end of the clip (exit time 1).
struct AnimatorTransition {
  std::string to;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;
};

struct AnimatorState {
  std::string name;
  std::string clip;  // empty: a state that animates nothing
  float speed = 1;
  std::vector<AnimatorTransition> transitions;
};

// The authored part of an animator: parameters, clips and the state machine over them.
struct AnimatorController {
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimationClip> clips;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyStateTransitions;  // checked before the current state's own
  std::string defaultState;                             // empty: the first state

  const AnimatorState* FindState(std::string_view name) const;
  const AnimationClip* FindClip(std::string_view name) const;
  const AnimatorParameter* FindParameter(std::string_view name) const;
  const AnimatorState* DefaultState() const;
};

// JSON:
//   {"parameters": [{"name": "Open", "type": "bool", "default": false}, {"name": "Toggle", "type": "trigger"}],
//    "clips": [<AnimationClip>...],
//    "states": [{"name": "Closed", "clip": "Close", "speed": 1,
//                "transitions": [{"to": "Opened", "conditions": [{"parameter": "Open", "mode": "if"}],
//                                 "exitTime": 0.5}]}],
//    "anyState": [<transition>...], "defaultState": "Closed"}
// Throws nlohmann::json::exception on a malformed document and std::invalid_argument when a state, clip or
// parameter it names does not exist.
void from_json(const nlohmann::json& json, AnimatorController& controller);

}  // namespace engine
