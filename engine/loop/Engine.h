#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/AsyncRuntime.h"
#include "engine/core/Clock.h"
#include "engine/loop/Time.h"
#include "engine/objects/World.h"

namespace engine {

// Where a frame hook runs within Step(); see Step for the whole order.
enum class FramePhase {
  BeginFrame,  // after time is updated, before scenes and scripts: input and platform events
  EndOfFrame,  // after every Update and LateUpdate, before destroyed objects go: saves and flushes
  Render,      // last: drawing
};

struct EngineSettings {
  std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();
  int workerThreads = 0;  // 0: the pool's default
};

// The frame loop: time, the world and its scenes, and the hooks that the backends and services add.
// One engine is current while it lives (tests create their own with a ManualClock and call Step()).
class Engine {
 public:
  explicit Engine(EngineSettings settings = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* CurrentOrNull();

  World& GetWorld() { return world_; }
  AsyncRuntime& Async() { return async_; }
  SceneManager& Scenes() { return world_.Scenes(); }
  const IClock& Clock() const { return *clock_; }
  const TimeState& GetTime() const { return time_; }
  void SetTimeScale(float scale);

  // Runs one frame:
  //   time -> BeginFrame hooks -> scene operations -> Start -> Update -> routines -> main-thread work
  //   (timers, posted work, next-frame jobs) -> LateUpdate -> EndOfFrame hooks -> destroyed objects
  //   removed -> Render hooks.
  void Step();

  using HookId = std::uint64_t;
  HookId AddFrameHook(FramePhase phase, std::function<void()> hook);
  void RemoveFrameHook(HookId id);

  // Application state, as the platform reports it.
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
  bool RunInBackground() const { return runInBackground_; }
  void SetRunInBackground(bool run) { runInBackground_ = run; }
  bool IsPaused() const { return paused_; }
  bool IsFocused() const { return focused_; }
  // Should frames run now? False while paused in the background unless running in background is on.
  bool ShouldRunFrames() const { return !paused_ || runInBackground_; }
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  // Ends the loop after the current frame; the quitting listeners run once.
  void RequestQuit();
  bool QuitRequested() const { return quitRequested_; }
  void NotifyQuitting();

  using BoolListener = std::function<void(bool)>;
  using Listener = std::function<void()>;
  void OnPause(BoolListener listener) { pauseListeners_.push_back(std::move(listener)); }
  void OnFocus(BoolListener listener) { focusListeners_.push_back(std::move(listener)); }
  void OnQuitting(Listener listener) { quitListeners_.push_back(std::move(listener)); }

 private:
  struct Hook {
    HookId id;
    FramePhase phase;
    std::function<void()> run;
  };
  void UpdateTime();
  void RunHooks(FramePhase phase);

  std::shared_ptr<IClock> clock_;
  AsyncRuntime async_;
  AsyncRuntime::Scope asyncScope_;
  TimeState time_;
  double lastFrameRealtime_ = 0;
  World world_;
  World::Scope worldScope_;
  Engine* previous_;
  std::vector<Hook> hooks_;
  HookId nextHookId_ = 1;
  int targetFrameRate_ = -1;
  bool runInBackground_ = false;
  bool paused_ = false;
  bool focused_ = true;
  bool quitRequested_ = false;
  bool quitNotified_ = false;
  std::vector<BoolListener> pauseListeners_;
  std::vector<BoolListener> focusListeners_;
  std::vector<Listener> quitListeners_;
};

}  // namespace engine
