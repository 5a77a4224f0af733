/*
 * Runs coroutines in frame steps. A yield stores a wait in the coroutine's promise, and Step
 * resumes the routine once that wait is over. A routine that yields another one is kept below it
 * on a stack, and only the innermost is resumed. BeginFrame must set the frame and times before
 * Step, since both deadlines and the one-step-per-frame rule are measured against them.
 */
#include "engine/objects/Routine.h"

#include <algorithm>

#include "engine/core/CurrentScope.h"
#include "engine/core/Failures.h"
#include "engine/core/Log.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"

namespace engine {
namespace {

// The runner that is resuming a routine on this thread; yields measure their deadlines against it.
thread_local const RoutineRunner* activeRunner = nullptr;

}  // namespace

std::suspend_always Routine::promise_type::yield_value(WaitForSeconds w) {
  // The deadline counts from the time set for the current frame: a 2 second wait yielded at 10.0
  // is over in the first later frame at 12.0 or beyond.
  return Set(Deadline{false, RoutineRunner::ScaledNow() + w.seconds});
}

std::suspend_always Routine::promise_type::yield_value(WaitForSecondsRealtime w) {
  return Set(Deadline{true, RoutineRunner::RealNow() + w.seconds});
}

std::suspend_always Routine::promise_type::yield_value(Routine nested) {
  // Only parked here; Resume moves it onto the stack and starts it in the same frame.
  child = std::make_unique<Routine>(std::move(nested));
  return Set(WaitForNextFrame{});
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    // Destroying the frame also destroys the coroutine's locals.
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

RoutineRunner::~RoutineRunner() = default;

double RoutineRunner::ScaledNow() { return activeRunner ? activeRunner->scaledNow_ : 0.0; }
double RoutineRunner::RealNow() { return activeRunner ? activeRunner->realNow_ : 0.0; }

void RoutineRunner::BeginFrame(int frame, double scaledTime, double realtime) {
  frame_ = frame;
  scaledNow_ = scaledTime;
  realNow_ = realtime;
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
  if (!owner.GetGameObject().ActiveInHierarchy()) {
    Log::Error("Routine could not be started because the game object '" + owner.GetGameObject().Name() +
               "' is inactive");
    return {};
  }
  auto running = std::make_unique<Running>();
  running->id = nextId_++;
  running->owner = &owner;
  running->ownerToken = owner.Token();
  running->stack.push_back(std::move(routine));
  const RoutineHandle handle(running->id);
  running_.push_back(std::move(running));
  // Running is held by pointer, so this reference survives if the routine starts others and the
  // vector grows.
  Running& started = *running_.back();
  if (!Resume(started)) started.stopped = true;
  const bool ended = started.stopped;
  // Does nothing while another routine is being resumed; the entry is then removed later, which is
  // why ended was read first.
  RemoveStopped();
  return ended ? RoutineHandle() : handle;
}

bool RoutineRunner::Resume(Running& running) {
  CurrentScope<const RoutineRunner> scope(activeRunner, *this);
  // Counts depth instead of setting a flag, because a routine may start another while it runs.
  ++stepping_;
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{stepping_};
  while (true) {
    Routine::Handle top = running.stack.back().handle_;
    top.resume();
    auto& promise = top.promise();
    // An exception in a nested routine ends the whole stack; it is not rethrown in the routine
    // that waited for it.
    if (promise.error) {
      Failures::ReportUncaught("A routine", promise.error);
      return false;
    }
    // The routine may have stopped itself, for instance by deactivating its own object.
    if (running.stopped) return false;
    if (top.done()) {
      running.stack.pop_back();
      if (running.stack.empty()) return false;
      continue;  // the routine that waited for it goes on at once
    }
    if (promise.child) {
      Routine nested = std::move(*promise.child);
      promise.child.reset();
      running.stack.push_back(std::move(nested));
      continue;
    }
    running.yieldedFrame = frame_;
    return true;
  }
}

bool RoutineRunner::WaitIsOver(const Routine::Wait& wait) const {
  struct Visitor {
    const RoutineRunner& runner;
    bool operator()(const WaitForNextFrame&) const { return true; }
    bool operator()(const Routine::Deadline& d) const { return (d.realtime ? runner.realNow_ : runner.scaledNow_) >= d.at; }
    bool operator()(const WaitUntil& w) const { return w.predicate(); }
    bool operator()(const WaitWhile& w) const { return !w.predicate(); }
  };
  return std::visit(Visitor{*this}, wait);
}

void RoutineRunner::Step() {
  ++stepping_;
  // Routines started during this step are appended beyond count and left alone. Nothing is erased
  // while stepping_ is above zero, so the indexes stay valid.
  const std::size_t count = running_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Running& running = *running_[i];
    if (running.stopped || !running.ownerToken.IsAlive()) {
      running.stopped = true;
      continue;
    }
    // A routine that yielded in this frame, perhaps right after Start, waits for the next one even
    // if its deadline has passed.
    if (running.yieldedFrame >= frame_) continue;
    try {
      if (WaitIsOver(running.stack.back().handle_.promise().wait) && !Resume(running)) running.stopped = true;
    } catch (...) {
      // Catches a throwing wait predicate, so that one routine ends and the rest still run.
      Failures::ReportUncaught("A routine's wait", std::current_exception());
      running.stopped = true;
    }
  }
  --stepping_;
  RemoveStopped();
}

void RoutineRunner::Stop(RoutineHandle handle) {
  // An invalid handle has id 0 and matches nothing, since ids start at 1.
  MarkStopped([&](const Running& running) { return running.id == handle.id_; });
}

void RoutineRunner::StopAll(const Component& owner) {
  MarkStopped([&](const Running& running) { return running.owner == &owner; });
}

// A routine may stop itself or others while it runs, so stopping only marks; frames are freed once no
// routine is being resumed.
template <class Predicate>
void RoutineRunner::MarkStopped(Predicate matches) {
  for (auto& running : running_) {
    if (matches(*running)) running->stopped = true;
  }
  RemoveStopped();
}

void RoutineRunner::RemoveStopped() {
  if (stepping_ > 0) return;
  std::erase_if(running_, [](const std::unique_ptr<Running>& running) { return running->stopped; });
}

}  // namespace engine
