#include "app/ScriptRunner.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace app {
namespace {

const engine::Logger kLog{"Script"};

// Real times are sums of frame intervals: a step due at 0.6 s must not wait a frame for 0.59999999.
constexpr double kTimeTolerance = 1e-6;

std::string Describe(const ScriptStep& step) {
  switch (step.verb) {
    case ScriptStep::Verb::Screenshot: return "screenshot " + step.path;
    case ScriptStep::Verb::DumpUi: return "dump-ui " + step.path;
    default: return "step";
  }
}

}  // namespace

ScriptRunner::ScriptRunner(Script script, engine::Engine& engine, engine::InputSink& input, Commands commands)
    : steps_(script.Steps()),
      engine_(engine),
      input_(input),
      run_(std::move(commands)),
      startedAt_(engine.Clock().RealtimeSeconds()),
      hook_(engine.AddFrameHook(engine::FramePhase::Render, [this] { RunCommands(); })) {}

ScriptRunner::~ScriptRunner() { engine_.RemoveFrameHook(hook_); }

bool ScriptRunner::Pump() {
  if (Failed()) return false;
  const double now = engine_.Clock().RealtimeSeconds() - startedAt_ + kTimeTolerance;
  AdvanceGestures(now);
  while (next_ < steps_.size() && steps_[next_].time <= now) Start(steps_[next_++], now);
  return true;
}

void ScriptRunner::Start(const ScriptStep& step, double now) {
  switch (step.verb) {
    case ScriptStep::Verb::Tap:
      // Press and release reach the same frame: the input keeps both, in order.
      input_.PointerDown(step.from);
      input_.PointerUp(step.from);
      break;
    case ScriptStep::Verb::Drag:
    case ScriptStep::Verb::Hold:
      input_.PointerDown(step.from);
      gestures_.push_back({step.from, step.to, now, now + step.duration});
      break;
    case ScriptStep::Verb::Key:
      for (const std::string& modifier : step.modifiers) input_.KeyDown(modifier);
      input_.KeyDown(step.key);
      input_.KeyUp(step.key);
      for (auto it = step.modifiers.rbegin(); it != step.modifiers.rend(); ++it) input_.KeyUp(*it);
      break;
    default: commands_.push_back(step); break;
  }
}

void ScriptRunner::AdvanceGestures(double now) {
  for (const Gesture& gesture : gestures_) {
    const bool done = now >= gesture.end;
    const double progress = done ? 1.0 : (now - gesture.start) / (gesture.end - gesture.start);
    const engine::Vector2 at = engine::Vector2::Lerp(gesture.from, gesture.to, static_cast<float>(progress));
    if (gesture.from != gesture.to || done) input_.PointerMove(at);
    if (done) input_.PointerUp(at);
  }
  std::erase_if(gestures_, [now](const Gesture& gesture) { return now >= gesture.end; });
}

void ScriptRunner::RunCommands() {
  for (const ScriptStep& step : std::exchange(commands_, {})) {
    if (Failed()) return;
    RunCommand(step);
  }
}

void ScriptRunner::RunCommand(const ScriptStep& step) {
  if (step.verb == ScriptStep::Verb::Quit) {
    kLog.Info("quit at line " + std::to_string(step.line));
    engine_.RequestQuit();
    return;
  }
  try {
    if (step.verb == ScriptStep::Verb::Screenshot) {
      run_.screenshot(step.path, step.jpegQuality);
    } else {
      run_.dumpUi(step.path);
    }
  } catch (const std::exception& error) {
    failure_ = "line " + std::to_string(step.line) + ": " + Describe(step) + " failed: " + error.what();
    kLog.Error(failure_);
    engine_.RequestQuit();
  }
}

}  // namespace app
