#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Script.h"
#include "engine/core/Log.h"
#include "engine/input/InputSink.h"
#include "engine/loop/Engine.h"

namespace app {

// Plays a script into a running engine. Between frames (Pump, the frame loop's event pump) it feeds the
// input of the steps whose time has come, so the next frame sees them; drags move the pointer across the
// frames of their duration and holds release when theirs is over. Screenshots, UI dumps and quit run in that
// frame's Render phase, after its updates. A wait-for step stops the script's clock until its condition
// holds (looked at between frames), so the steps after it keep their distance from the moment it held. A
// command that fails, or a wait past its limit, ends the run with a message.
class ScriptRunner {
 public:
  struct Commands {
    std::function<void(const std::filesystem::path& path, int jpegQuality)> screenshot;
    std::function<void(const std::filesystem::path& path)> dumpUi;
    // Whether an active UI object's path is `path` or ends in "/path" (and, when `tappable`, it takes taps);
    // the UI dump's when not given.
    std::function<bool(const std::string& path, bool tappable)> hasUi;
  };

  // Times count from the engine clock's reading now.
  ScriptRunner(Script script, engine::Engine& engine, engine::InputSink& input, Commands commands);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // False once the run has to stop (a command failed).
  bool Pump();
  bool Failed() const { return !failure_.empty(); }
  const std::string& Failure() const { return failure_; }
  // Every step has run and no gesture is under way.
  bool Finished() const {
    return next_ >= steps_.size() && !waiting_ && gestures_.empty() && commands_.empty() && !backgroundUntil_;
  }

 private:
  struct Gesture {
    engine::Vector2 from;
    engine::Vector2 to;
    double start;
    double end;
  };

  // The log lines the script's wait-for log steps look for, seen by a listener on any thread.
  class LogWatch;

  // False while the step waits; fails the run once the wait is past its limit.
  bool WaitIsOver(double clockNow);
  bool Holds(const ScriptStep& step) const;
  void Start(const ScriptStep& step, double now);
  void AdvanceGestures(double now);
  // Back from the background once its time is over: unpaused, then focused.
  void ComeBack(double now);
  void RunCommands();
  void RunCommand(const ScriptStep& step);

  std::vector<ScriptStep> steps_;
  engine::Engine& engine_;
  engine::InputSink& input_;
  Commands run_;
  double startedAt_;
  double held_ = 0;  // seconds the script's clock stood still in waits
  std::optional<ScriptStep> waiting_;
  double waitBegan_ = 0;
  std::shared_ptr<LogWatch> logWatch_;
  std::optional<engine::ScopedLogListener> logListener_;
  std::size_t next_ = 0;
  std::vector<Gesture> gestures_;
  std::optional<double> backgroundUntil_;
  std::vector<ScriptStep> commands_;  // due in this frame's Render phase
  std::string failure_;
  engine::Engine::HookId hook_;
};

}  // namespace app
