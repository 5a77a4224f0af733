#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionMap.h"
#include "engine/input/InputState.h"
#include "engine/loop/Engine.h"

namespace engine {

// The input of a running engine: at the start of every frame (a BeginFrame hook) it takes the events fed
// since the last frame into the state, then runs the action maps. Backends feed it between frames
// (before Engine::Step), so a frame sees what happened before it began. One is current while it lives.
class Input {
 public:
  explicit Input(Engine& engine);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  static Input& Current();
  static Input* CurrentOrNull();

  const InputState& State() const { return state_; }
  InputSink& Sink() { return state_; }

  InputActionMap& AddActionMap(std::string name);
  InputActionMap* FindActionMap(std::string_view name) const;
  // Throws std::out_of_range when there is no map of that name.
  InputActionMap& ActionMap(std::string_view name) const;

  // What the frame hook does; public for engines driven by hand.
  void BeginFrame(double now);

 private:
  Engine& engine_;
  Engine::HookId hook_;
  InputState state_;
  std::vector<std::unique_ptr<InputActionMap>> maps_;
  Input* previous_;
};

}  // namespace engine
