/*
 * Drives the application frame by frame. Step() advances the clock values, then runs the world's
 * phases, routines, asynchronous work and frame hooks in a fixed order. The constructor makes the
 * engine current, which is how the static Time functions reach it. Exceptions from hooks and event
 * listeners are reported, and the remaining ones still run.
 */
#include "engine/loop/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Failures.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

Engine* currentEngine = nullptr;

template <class Listeners, class... Args>
void Notify(const Listeners& listeners, Args... args) {
  // Iterates over a copy, so a listener may add or remove listeners; such changes count from the
  // next notification.
  for (const auto& listener : Listeners(listeners)) {
    try {
      listener(args...);
    } catch (...) {
      Failures::ReportUncaught("An application event listener", std::current_exception());
    }
  }
}

}  // namespace

// The engine that was current is remembered and restored by the destructor, so nested engines must
// be destroyed in reverse order of creation.
Engine::Engine(EngineSettings settings)
    : clock_(std::move(settings.clock)),
      async_(*clock_, settings.workerThreads),
      asyncScope_(async_),
      worldScope_(world_),
      previous_(std::exchange(currentEngine, this)) {
  lastFrameRealtime_ = clock_->RealtimeSeconds();
  time_.realtimeSinceStartup = lastFrameRealtime_;
}

Engine::~Engine() {
  // Listeners run first, while the world and the asynchronous work are still usable. This engine
  // stays current until the very end, so code run by the teardown can still call
  // Engine::Current().
  NotifyQuitting();
  // While the scenes and the runtime scope still exist: the tasks dropped here may hold on to them.
  async_.Shutdown();
  world_.Clear();
  currentEngine = previous_;
}

Engine& Engine::Current() {
  if (currentEngine == nullptr) throw std::logic_error("no engine is running");
  return *currentEngine;
}

Engine* Engine::CurrentOrNull() { return currentEngine; }

// Negative scales become 0, which stops scaled time; it never runs backwards through the scale.
void Engine::SetTimeScale(float scale) { time_.timeScale = std::max(0.0f, scale); }

void Engine::UpdateTime() {
  const double now = clock_->RealtimeSeconds();
  const bool first = time_.frameCount == 0;
  // The first frame has no predecessor, so its delta is 0 and time spent loading before it is not
  // counted.
  const float unscaled = first ? 0.0f : static_cast<float>(now - lastFrameRealtime_);
  lastFrameRealtime_ = now;
  time_.frameCount += 1;
  time_.unscaledDeltaTime = unscaled;
  // The cap applies before the scale: after a 2 s stall with a maximum of 0.1 and a scale of 0.5,
  // deltaTime is 0.05 while unscaledDeltaTime stays 2.
  time_.deltaTime = std::min(unscaled, time_.maximumDeltaTime) * time_.timeScale;
  time_.unscaledTime += unscaled;
  time_.time += time_.deltaTime;
  time_.realtimeSinceStartup = now;
}

void Engine::Step() {
  // Comes first because the routines, the asynchronous work and anything reading Time in this
  // frame use these values.
  UpdateTime();
  world_.Routines().BeginFrame(time_.frameCount, time_.time, time_.realtimeSinceStartup);
  RunHooks(FramePhase::BeginFrame);
  world_.Scenes().ProcessOperations();
  world_.RunStart();
  world_.RunUpdate();
  world_.Routines().Step();
  async_.RunFrameWork(time_.frameCount);
  world_.RunLateUpdate();
  RunHooks(FramePhase::EndOfFrame);
  // Runs after the EndOfFrame hooks and before the Render hooks, so only the former come ahead of
  // this frame's removals.
  world_.ProcessDestroyed();
  RunHooks(FramePhase::Render);
}

Engine::HookId Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
  hooks_.push_back({nextHookId_, phase, std::move(hook)});
  return nextHookId_++;
}

void Engine::RemoveFrameHook(HookId id) {
  for (auto& hook : hooks_) {
    // Only emptied here, since erasing would shift the entries under the loop in RunHooks(), which
    // drops them once it is done. An unknown id does nothing.
    if (hook.id == id) hook.run = nullptr;  // hooks may remove themselves while they run
  }
}

void Engine::RunHooks(FramePhase phase) {
  // The count is fixed up front, so a hook added during this pass waits for the next pass of its
  // phase.
  const std::size_t count = hooks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (hooks_[i].phase != phase || !hooks_[i].run) continue;
    // A copy, because the hook may remove itself or add others, which can clear or relocate the
    // stored function while it runs.
    auto run = hooks_[i].run;
    try {
      run();
    } catch (...) {
      Failures::ReportUncaught("A frame hook", std::current_exception());
    }
  }
  std::erase_if(hooks_, [](const Hook& hook) { return !hook.run; });
}

void Engine::SetPaused(bool paused) {
  if (paused_ == paused) return;
  // Stored before notifying, so listeners that ask the engine see the new state. Setting the same
  // value again notifies nobody.
  paused_ = paused;
  Notify(pauseListeners_, paused);
}

void Engine::SetFocused(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  Notify(focusListeners_, focused);
}

void Engine::RequestQuit() { quitRequested_ = true; }

void Engine::NotifyQuitting() {
  // An earlier call may already have told the listeners, and the destructor calls this again; they
  // hear it once. The flag is set first, so a listener calling back in cannot recurse.
  if (quitNotified_) return;
  quitNotified_ = true;
  Notify(quitListeners_);
}

const TimeState& Time::State() { return Engine::Current().GetTime(); }
void Time::SetTimeScale(float scale) { Engine::Current().SetTimeScale(scale); }
// Asks the clock directly, so it moves on within a frame, unlike realtimeSinceStartup in State(),
// which is fixed by UpdateTime().
double Time::RealtimeSinceStartup() { return Engine::Current().Clock().RealtimeSeconds(); }

}  // namespace engine
