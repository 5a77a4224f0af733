/*
 * Runs a state machine whose states play animation clips. Each Advance moves the state's time on,
 * tells listeners when the clip ended, takes at most one transition and then writes the pose, so a
 * newly entered state shows in the same frame. Parameter values live in `values_`, which
 * SetController fills from the controller; conditions read them and a taken transition clears its
 * triggers. The state and clip pointers lead into the controller and are reset through Enter.
 */
#include "engine/world/Animator.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/world/AnimatedProperties.h"

namespace engine {
namespace {

// CurrentStateName returns a reference, so the empty name needs an object that outlives the call.
const std::string kNoState;

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  if (!controller_) {
    Enter(nullptr, 0);
    return;
  }
  for (const AnimatorParameter& parameter : controller_->parameters) {
    // Triggers start unset whatever their default says; only bools take it. Every declared
    // parameter gets an entry, which the unchecked lookups elsewhere depend on.
    values_[parameter.name] = parameter.type == AnimatorParameterType::Bool && parameter.defaultValue;
  }
  Enter(controller_->DefaultState(), 0);
}

bool* Animator::FindParameter(std::string_view name, AnimatorParameterType type) {
  const AnimatorParameter* parameter = controller_ ? controller_->FindParameter(name) : nullptr;
  if (parameter == nullptr || parameter->type != type) {
    Log::Warning("Animator on '" + GetGameObject().Name() + "' has no " +
                 (type == AnimatorParameterType::Bool ? "bool" : "trigger") + " parameter '" + std::string(name) + "'");
    return nullptr;
  }
  return &values_.find(name)->second;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (bool* slot = FindParameter(name, AnimatorParameterType::Bool)) *slot = value;
}

bool Animator::GetBool(std::string_view name) const {
  const AnimatorParameter* parameter = controller_ ? controller_->FindParameter(name) : nullptr;
  // Unlike the setters, a missing or mistyped parameter reads as false without a warning.
  if (parameter == nullptr || parameter->type != AnimatorParameterType::Bool) return false;
  return values_.find(name)->second;
}

void Animator::SetTrigger(std::string_view name) {
  if (bool* slot = FindParameter(name, AnimatorParameterType::Trigger)) *slot = true;
}

void Animator::ResetTrigger(std::string_view name) {
  if (bool* slot = FindParameter(name, AnimatorParameterType::Trigger)) *slot = false;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
  const AnimatorState* state = controller_ ? controller_->FindState(stateName) : nullptr;
  if (state == nullptr) {
    Log::Error("Animator on '" + GetGameObject().Name() + "' has no state '" + std::string(stateName) + "'");
    return;
  }
  Enter(state, normalizedTime);
  ApplyPose();
}

const std::string& Animator::CurrentStateName() const { return state_ ? state_->name : kNoState; }

float Animator::ClipLength() const { return clip_ ? clip_->Length() : 0.0f; }

float Animator::NormalizedTime() const {
  const float length = ClipLength();
  // Without a clip, or with one of no length, the state counts as finished, so exit times up to 1
  // are met at once. Time isn't clamped, so the result can exceed 1.
  return length > 0 ? stateTime_ / length : 1.0f;
}

void Animator::Update() { Advance(unscaledTime_ ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void Animator::Advance(float seconds) {
  if (state_ == nullptr) return;
  const float previous = stateTime_;
  stateTime_ += seconds * speed_ * state_->speed;
  RaiseClipEnded(previous);
  TryTransitions();
  ApplyPose();
}

void Animator::RaiseClipEnded(float previousTime) {
  const float length = ClipLength();
  if (length <= 0) return;
  // A loop ends when the count of whole passes grows: at length 0.5, going from 0.48 to 0.52 takes
  // it from 0 to 1. A long frame across several passes still raises one event. An unlooped clip
  // raises it just on the step that reaches its length.
  const bool ended = clip_->loop ? std::floor(previousTime / length) < std::floor(stateTime_ / length)
                                 : previousTime < length && stateTime_ >= length;
  if (!ended) return;
  // The name and the listener list are copied because a listener may call Play or change the
  // listeners while this loop runs.
  const std::string stateName = state_->name;
  for (const auto& listener : std::vector(clipEndedListeners_)) {
    try {
      listener(stateName);
    } catch (const std::exception& error) {
      // One throwing listener must not keep the others from running or stop the frame's
      // transitions and pose.
      Log::Exception(error);
    }
  }
}

bool Animator::Holds(const AnimatorTransition& transition) const {
  for (const AnimatorCondition& condition : transition.conditions) {
    // All conditions must match. The lookup is unchecked, so each must name a parameter the
    // controller declares.
    if (values_.find(condition.parameter)->second != condition.expected) return false;
  }
  // Without conditions a transition waits for the end of the clip.
  const std::optional<float> exitTime =
      transition.conditions.empty() ? std::optional(transition.exitTime.value_or(1.0f)) : transition.exitTime;
  return !exitTime || NormalizedTime() >= *exitTime;
}

bool Animator::TryTransitions() {
  if (state_ == nullptr) return false;
  auto take = [&](const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
      // Triggers are used up by the transition that takes them; bools keep their value. Triggers
      // of transitions not taken stay set for a later frame.
      if (controller_->FindParameter(condition.parameter)->type == AnimatorParameterType::Trigger) {
        values_[condition.parameter] = false;
      }
    }
    Enter(controller_->FindState(transition.to), 0);
    return true;
  };
  for (const AnimatorTransition& transition : controller_->anyStateTransitions) {
    // Skipping the current state keeps a condition that stays true from restarting it every frame.
    // Any-state transitions come before the state's own, and the first match wins.
    if (transition.to != state_->name && Holds(transition)) return take(transition);
  }
  for (const AnimatorTransition& transition : state_->transitions) {
    if (Holds(transition)) return take(transition);
  }
  return false;
}

void Animator::Enter(const AnimatorState* state, float normalizedTime) {
  state_ = state;
  // Has to be set before the next line, since ClipLength reads `clip_`. A null state never touches
  // the controller, which may be null then too.
  clip_ = state && !state->clip.empty() ? controller_->FindClip(state->clip) : nullptr;
  stateTime_ = normalizedTime * ClipLength();
  if (clip_ == nullptr) return;
  for (const AnimationTrack& track : clip_->tracks) {
    // Warned about here, once per entry, because ApplyPose skips unknown properties silently on
    // each frame.
    if (!AnimatedProperties::Find(track.property)) {
      Log::Warning("Animator on '" + GetGameObject().Name() + "': clip '" + clip_->name +
                   "' animates unknown property '" + track.property + "'");
    }
  }
}

void Animator::ApplyPose() {
  if (clip_ == nullptr) return;
  const float length = ClipLength();
  float time = 0;
  // At length 0.5 and state time 0.6, a looped clip is sampled at 0.1 and an unlooped one holds
  // its end at 0.5.
  if (length > 0) time = clip_->loop ? std::fmod(stateTime_, length) : std::min(stateTime_, length);
  for (const AnimationTrack& track : clip_->tracks) {
    const AnimatedProperties::Setter* setter = AnimatedProperties::Find(track.property);
    // Looked up again for each pose, so a track whose object doesn't exist is skipped and takes
    // effect once the object appears.
    Transform* target = track.path.empty() ? &GetTransform() : GetTransform().Find(track.path);
    if (setter != nullptr && target != nullptr) (*setter)(target->GetGameObject(), track.Evaluate(time));
  }
}

}  // namespace engine
