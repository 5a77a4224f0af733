/*
 * Plays a script's steps against a running engine. Pump, called from the frame loop, compares the
 * script's clock with the step times and feeds taps, gestures, keys and focus changes straight to
 * the engine. Screenshots, dumps and quits are queued instead and run from a hook in the Render
 * phase. An unmet wait-for stops the script's clock, and the time lost is added to held_. A wait
 * that runs out or a command that throws sets the failure, requests a quit and makes Pump return
 * false from then on.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <mutex>
#include <sstream>

#include "app/UiDump.h"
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
    case ScriptStep::Verb::WaitFor:
      if (step.condition == ScriptStep::Condition::LogLine) return "wait-for log '" + step.text + "'";
      return (step.condition == ScriptStep::Condition::UiPath ? "wait-for ui " : "wait-for tappable ") + step.path;
    default: return "step";
  }
}

// Matches the full path or its end after a slash: "Button" finds "Canvas/Button" but not
// "Canvas/BigButton".
bool DumpHasUi(const std::string& path, bool tappable) {
  const std::string end = "/" + path;
  for (const auto& entry : DumpUi()) {
    const std::string& at = entry["path"].get_ref<const std::string&>();
    if ((at == path || at.ends_with(end)) && (!tappable || entry["interactable"].get<bool>())) return true;
  }
  return false;
}

std::string Seconds(double seconds) {
  std::ostringstream out;
  out << seconds;
  return out.str();
}

}  // namespace

// Remembers which of the awaited texts have been logged. The texts are collected from all steps up
// front, so a line logged before its wait-for step is reached still counts. The flags are guarded
// by the mutex, since lines may be logged on other threads.
class ScriptRunner::LogWatch {
 public:
  explicit LogWatch(const std::vector<ScriptStep>& steps) {
    for (const ScriptStep& step : steps) {
      if (step.verb == ScriptStep::Verb::WaitFor && step.condition == ScriptStep::Condition::LogLine) {
        texts_.push_back(step.text);
      }
    }
    seen_.assign(texts_.size(), false);
  }
  bool Empty() const { return texts_.empty(); }

  void Note(const std::string& line) {
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < texts_.size(); ++i) {
      if (!seen_[i] && line.find(texts_[i]) != std::string::npos) seen_[i] = true;
    }
  }
  bool Seen(const std::string& text) const {
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < texts_.size(); ++i) {
      // Two steps waiting for the same text have an entry each, and one line marks both.
      if (texts_[i] == text && seen_[i]) return true;
    }
    return false;
  }

 private:
  std::vector<std::string> texts_;  // fixed when the watch is made
  mutable std::mutex mutex_;
  std::vector<bool> seen_;
};

ScriptRunner::ScriptRunner(Script script, engine::Engine& engine, engine::InputSink& input, Commands commands)
    : steps_(script.Steps()),
      engine_(engine),
      input_(input),
      run_(std::move(commands)),
      startedAt_(engine.Clock().RealtimeSeconds()),
      logWatch_(std::make_shared<LogWatch>(steps_)),
      hook_(engine.AddFrameHook(engine::FramePhase::Render, [this] { RunCommands(); })) {
  if (!run_.hasUi) run_.hasUi = DumpHasUi;
  // The watch outlives a line being written while the runner goes.
  if (!logWatch_->Empty()) {
    logListener_.emplace([watch = logWatch_](const engine::LogEntry& entry) { watch->Note(entry.message); });
  }
}

// The hook's callback holds this, so it must not stay registered beyond the runner.
ScriptRunner::~ScriptRunner() { engine_.RemoveFrameHook(hook_); }

// Gestures and the return from the background come before new steps, so a drag begun in this call
// first moves in a later one. During a wait neither is reached: a running drag or background pause
// stands still with the script.
bool ScriptRunner::Pump() {
  if (Failed()) return false;
  const double clockNow = engine_.Clock().RealtimeSeconds() - startedAt_;
  if (!WaitIsOver(clockNow)) return !Failed();
  const double now = clockNow - held_ + kTimeTolerance;
  ComeBack(now);
  AdvanceGestures(now);
  while (next_ < steps_.size() && steps_[next_].time <= now) {
    const ScriptStep& step = steps_[next_++];
    if (step.verb != ScriptStep::Verb::WaitFor) {
      Start(step, now);
    } else if (!Holds(step)) {
      // The wait is timed on clockNow, not on the script's time, which does not advance while it
      // lasts. Steps after it stay unread even if they are already due.
      waiting_ = step;
      waitBegan_ = clockNow;
      break;
    }
  }
  return true;
}

bool ScriptRunner::WaitIsOver(double clockNow) {
  if (!waiting_) return true;
  if (Holds(*waiting_)) {
    // A wait begun at 1.0 and met at 3.0 adds 2.0, so a step written for 1.5 runs when the clock
    // shows 3.5.
    held_ += clockNow - waitBegan_;
    waiting_.reset();
    return true;
  }
  // Tested only after Holds, so a condition that comes true in the first frame past the limit is
  // still accepted.
  if (clockNow - waitBegan_ > waiting_->limit) {
    failure_ = "line " + std::to_string(waiting_->line) + ": " + Describe(*waiting_) + " did not come within " +
               Seconds(waiting_->limit) + " s";
    kLog.Error(failure_);
    engine_.RequestQuit();
  }
  return false;
}

bool ScriptRunner::Holds(const ScriptStep& step) const {
  if (step.condition == ScriptStep::Condition::LogLine) return logWatch_->Seen(step.text);
  return run_.hasUi(step.path, step.condition == ScriptStep::Condition::TappableUi);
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
      // Timed from the actual press rather than the written time, so a late frame does not shorten
      // the gesture.
      gestures_.push_back({step.from, step.to, now, now + step.duration});
      break;
    case ScriptStep::Verb::Key:
      for (const std::string& modifier : step.modifiers) input_.KeyDown(modifier);
      input_.KeyDown(step.key);
      input_.KeyUp(step.key);
      // Modifiers are released in reverse: ctrl+alt+c goes ctrl, alt, c down, then c, alt, ctrl
      // up.
      for (auto it = step.modifiers.rbegin(); it != step.modifiers.rend(); ++it) input_.KeyUp(*it);
      break;
    case ScriptStep::Verb::Type: input_.TextInput(step.text); break;
    case ScriptStep::Verb::Background:
      // As a phone sends the game away: focus goes first, then it pauses.
      engine_.SetFocused(false);
      engine_.SetPaused(true);
      backgroundUntil_ = now + step.duration;
      break;
    // Screenshot, dump-ui and quit share one queue, so a quit due in the same frame cannot
    // overtake a screenshot written before it.
    default: commands_.push_back(step); break;
  }
}

void ScriptRunner::ComeBack(double now) {
  if (!backgroundUntil_ || now < *backgroundUntil_) return;
  backgroundUntil_.reset();
  engine_.SetPaused(false);
  engine_.SetFocused(true);
}

void ScriptRunner::AdvanceGestures(double now) {
  for (const Gesture& gesture : gestures_) {
    const bool done = now >= gesture.end;
    // The last step is pinned to 1, so the release lands on the end point however late the frame
    // is. A drag from x 50 to 450 over 0.4 s is at 150 after 0.1 s.
    const double progress = done ? 1.0 : (now - gesture.start) / (gesture.end - gesture.start);
    const engine::Vector2 at = engine::Vector2::Lerp(gesture.from, gesture.to, static_cast<float>(progress));
    // A hold sends no moves while it lasts, only one at its end.
    if (gesture.from != gesture.to || done) input_.PointerMove(at);
    if (done) input_.PointerUp(at);
  }
  // The same test as done above, so exactly the released gestures go; erasing inside the loop
  // would invalidate its iterator.
  std::erase_if(gestures_, [now](const Gesture& gesture) { return now >= gesture.end; });
}

void ScriptRunner::RunCommands() {
  // The queue is emptied before it is run, so after a failure the remaining commands are dropped,
  // not retried in the next frame.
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
    // The exception stops here and becomes the run's failure, so it does not unwind through the
    // engine's frame.
    failure_ = "line " + std::to_string(step.line) + ": " + Describe(step) + " failed: " + error.what();
    kLog.Error(failure_);
    engine_.RequestQuit();
  }
}

}  // namespace app
