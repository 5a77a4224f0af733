#include "engine/input/Input.h"

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

Input* currentInput = nullptr;

}  // namespace

Input::Input(Engine& engine)
    : engine_(engine),
      hook_(engine.AddFrameHook(FramePhase::BeginFrame, [this] { BeginFrame(engine_.GetTime().realtimeSinceStartup); })),
      previous_(std::exchange(currentInput, this)) {}

Input::~Input() {
  engine_.RemoveFrameHook(hook_);
  currentInput = previous_;
}

Input& Input::Current() {
  if (currentInput == nullptr) throw std::logic_error("no input is installed");
  return *currentInput;
}

Input* Input::CurrentOrNull() { return currentInput; }

InputActionMap& Input::AddActionMap(std::string name) {
  maps_.push_back(std::make_unique<InputActionMap>(std::move(name)));
  return *maps_.back();
}

InputActionMap* Input::FindActionMap(std::string_view name) const {
  for (const auto& map : maps_) {
    if (map->Name() == name) return map.get();
  }
  return nullptr;
}

InputActionMap& Input::ActionMap(std::string_view name) const {
  if (InputActionMap* map = FindActionMap(name)) return *map;
  throw std::out_of_range("no input action map '" + std::string(name) + "'");
}

void Input::BeginFrame(double now) {
  state_.BeginFrame();
  // Time passes before the frame's events, so a hold that ripened counts before its release; each event
  // then goes through every action before the next, keeping their callbacks in the order things happened.
  for (std::size_t i = 0; i < maps_.size(); ++i) maps_[i]->Tick(now);
  for (const PointerEvent& event : state_.PointerEvents()) {
    for (std::size_t i = 0; i < maps_.size(); ++i) maps_[i]->Handle(event, now);
  }
}

}  // namespace engine
