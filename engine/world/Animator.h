#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/world/AnimatorController.h"

namespace engine {

// Plays the states of an AnimatorController on its object and the objects below it. Every Update advances
// the current state's time, raises the clip-ended listeners when its clip reaches its end, takes the first
// transition whose conditions hold (any-state transitions first; triggers it uses are consumed) and writes
// the clip's values to their targets. Transitions are instant.
class Animator final : public Component {
 public:
  // Resets the parameters to their defaults and enters the default state.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* Controller() const { return controller_.get(); }

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // Jumps to a state at a normalised time (0 start, 1 end) and applies its pose at once.
  void Play(std::string_view stateName, float normalizedTime = 0);
  const std::string& CurrentStateName() const;
  // Time in the current state over its clip's length (a looping clip keeps counting past 1).
  float NormalizedTime() const;
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  bool UnscaledTime() const { return unscaledTime_; }
  void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

  // Called with the state's name each time its clip reaches its end (each cycle when it loops).
  void OnClipEnded(std::function<void(const std::string& state)> listener) {
    clipEndedListeners_.push_back(std::move(listener));
  }

  // One step; Update calls it with the frame's time.
  void Advance(float seconds);

 protected:
  void Update() override;

 private:
  bool* FindParameter(std::string_view name, AnimatorParameterType type);
  void Enter(const AnimatorState* state, float normalizedTime);
  void RaiseClipEnded(float previousTime);
  bool TryTransitions();
  bool Holds(const AnimatorTransition& transition) const;
  void ApplyPose();
  float ClipLength() const;

  std::shared_ptr<const AnimatorController> controller_;
  std::map<std::string, bool, std::less<>> values_;
  const AnimatorState* state_ = nullptr;
  const AnimationClip* clip_ = nullptr;
  float stateTime_ = 0;
  float speed_ = 1;
  bool unscaledTime_ = false;
  std::vector<std::function<void(const std::string&)>> clipEndedListeners_;
};

}  // namespace engine
