#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/InputState.h"

namespace engine {

// What an action listens to: the pointer's position (a value that changes) or the pointer's press.
enum class InputBinding { PointerPosition, PointerPress };

// How a press becomes the action's phases:
//   Press  started and performed on the press, canceled on the release;
//   Tap    started on the press, performed on a release within the tap time, canceled when held longer;
//   Hold   started on the press, performed once held for the hold time, canceled on the release.
// Position actions perform on every change of the position.
enum class InputInteraction { Press, Tap, Hold };

enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

class InputAction;

struct InputActionContext {
  const InputAction& action;
  InputActionPhase phase;
  Vector2 position;  // the pointer, screen pixels from the top-left
  double time;       // seconds of real time since start, of the frame that saw it
  double startTime;  // when the press began (for press actions)
  double Duration() const { return time - startTime; }
};

class InputAction {
 public:
  static constexpr double kDefaultTapTime = 0.2;
  static constexpr double kDefaultHoldTime = 0.4;

  // `duration` is the tap or hold time; 0 takes the default.
  InputAction(std::string name, InputBinding binding, InputInteraction interaction = InputInteraction::Press,
              double duration = 0);

  const std::string& Name() const { return name_; }
  InputBinding Binding() const { return binding_; }
  InputInteraction Interaction() const { return interaction_; }
  double Duration() const { return duration_; }
  InputActionPhase Phase() const { return phase_; }
  bool Enabled() const { return phase_ != InputActionPhase::Disabled; }
  // The pointer position as the action last saw it.
  Vector2 ReadValue() const { return position_; }

  using Callback = std::function<void(const InputActionContext&)>;
  using ListenerId = std::uint64_t;
  ListenerId OnStarted(Callback callback) { return Add(InputActionPhase::Started, std::move(callback)); }
  ListenerId OnPerformed(Callback callback) { return Add(InputActionPhase::Performed, std::move(callback)); }
  ListenerId OnCanceled(Callback callback) { return Add(InputActionPhase::Canceled, std::move(callback)); }
  void RemoveListener(ListenerId id);

  // Enabling does not pick up a press already under way. Disabling cancels one that is.
  void Enable();
  void Disable();

  // A frame: first the time (a hold that ripened, a tap that went stale), then each pointer event in order.
  void Tick(double now);
  void Handle(const PointerEvent& event, double now);

 private:
  struct Listener {
    ListenerId id;
    InputActionPhase phase;
    Callback callback;
  };
  ListenerId Add(InputActionPhase phase, Callback callback);
  void Raise(InputActionPhase phase, double now);
  void HandlePress(double now);
  void HandleRelease(double now);

  std::string name_;
  InputBinding binding_;
  InputInteraction interaction_;
  double duration_;
  InputActionPhase phase_ = InputActionPhase::Waiting;
  Vector2 position_;
  Vector2 lastValue_;  // the position a position action last performed with
  double pressTime_ = 0;
  double lastTime_ = 0;
  bool pressing_ = false;  // a press this action follows is down
  std::vector<Listener> listeners_;
  ListenerId nextId_ = 1;
};

}  // namespace engine
