#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Lifetime.h"

namespace engine {

class Component;

// Waits a frame-stepped routine can yield. Yielding nullptr (or WaitForNextFrame{}) waits one frame.
struct WaitForNextFrame {};
struct WaitForSeconds {  // game time: follows the time scale
  float seconds;
};
struct WaitForSecondsRealtime {  // real time: ignores the time scale
  float seconds;
};
// GCC 12 destroys twice a temporary with a non-trivial destructor that is built inside a co_yield or
// co_await expression. A predicate that captures owning state (a shared_ptr, a string) must therefore be
// built as a named local first:   WaitUntil ready{[state] { return state->done; }};  co_yield ready;
struct WaitUntil {
  std::function<bool()> predicate;
};
struct WaitWhile {
  std::function<bool()> predicate;
};

// A frame-stepped routine: a coroutine that yields waits and is resumed by the world's RoutineRunner on
// the main thread, once per frame or after the yielded wait. Write one as a function returning Routine that
// uses co_yield; it does nothing until started on a component.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct Deadline {
    bool realtime;
    double at;
  };
  using Wait = std::variant<WaitForNextFrame, Deadline, WaitUntil, WaitWhile>;

  struct promise_type {
    Wait wait = WaitForNextFrame{};
    std::unique_ptr<Routine> child;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always yield_value(std::nullptr_t) { return Set(WaitForNextFrame{}); }
    std::suspend_always yield_value(WaitForNextFrame) { return Set(WaitForNextFrame{}); }
    std::suspend_always yield_value(WaitForSeconds w);
    std::suspend_always yield_value(WaitForSecondsRealtime w);
    std::suspend_always yield_value(const WaitUntil& w) { return Set(w); }  // copies: see WaitUntil
    std::suspend_always yield_value(const WaitWhile& w) { return Set(w); }
    // Runs another routine to its end before going on.
    std::suspend_always yield_value(Routine nested);

   private:
    std::suspend_always Set(Wait next) {
      wait = std::move(next);
      return {};
    }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Done() const { return !handle_ || handle_.done(); }

 private:
  friend class RoutineRunner;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool IsValid() const { return id_ != 0; }
  bool operator==(const RoutineHandle&) const = default;

 private:
  friend class RoutineRunner;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}
  std::uint64_t id_ = 0;
};

// Runs the routines of every component of one world. A routine belongs to a component and ends when that
// component's object is deactivated or destroyed, or when it is stopped.
class RoutineRunner {
 public:
  RoutineRunner() = default;
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;
  ~RoutineRunner();

  // Runs the routine up to its first yield at once; the handle is invalid when it already ended.
  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  // The frame and times the yielded waits are measured against; the loop sets them as each frame begins.
  void BeginFrame(int frame, double scaledTime, double realtime);
  // Resumes every routine whose wait is over. A routine never resumes in the frame in which it yielded.
  void Step();
  std::size_t RunningCount() const { return running_.size(); }

  // Used by a routine's yields, while the runner resumes it.
  static double ScaledNow();
  static double RealNow();

 private:
  struct Running {
    std::uint64_t id;
    const Component* owner;
    LifetimeToken ownerToken;
    std::vector<Routine> stack;  // the routine and the nested routines it waits for, innermost last
    int yieldedFrame = 0;
    bool stopped = false;
  };
  template <class Predicate>
  void MarkStopped(Predicate matches);
  void RemoveStopped();
  // Resumes the innermost routine until it yields; false when the whole routine has ended.
  bool Resume(Running& running);
  bool WaitIsOver(const Routine::Wait& wait) const;

  std::vector<std::unique_ptr<Running>> running_;
  std::uint64_t nextId_ = 1;
  int frame_ = 0;
  int stepping_ = 0;
  double scaledNow_ = 0;
  double realNow_ = 0;
};

}  // namespace engine
