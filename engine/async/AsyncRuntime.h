#pragma once

#include <atomic>
#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/async/MainThreadDispatcher.h"
#include "engine/async/NextFrameQueue.h"
#include "engine/async/TaskState.h"
#include "engine/async/TimerService.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/Clock.h"

namespace engine {

// The asynchronous core the frame loop drives: main-thread dispatcher, worker pool, real-time timers and
// the next-frame queue. Created on the main thread; awaiters find it through Current().
class AsyncRuntime {
 public:
  explicit AsyncRuntime(const IClock& clock, int workerThreads = 0);
  // Shutdown().
  ~AsyncRuntime();
  AsyncRuntime(const AsyncRuntime&) = delete;
  AsyncRuntime& operator=(const AsyncRuntime&) = delete;

  // Ends the runtime's work, once, on the main thread; call it while the runtime is still current:
  //  1. the shutdown token is canceled, which cuts off blocking exchanges on the pool;
  //  2. the pool finishes the work it holds and joins;
  //  3. what still waits in the timers, the dispatcher and the next-frame queue is dropped: the coroutines
  //     suspended there are destroyed, never resumed, and the tasks waiting for them are abandoned in turn
  //     (TaskStateBase::Abandon). Work queued after this is dropped at once;
  //  4. the tasks still waiting for another task's outcome, which nothing can end any more (a coroutine
  //     holding the completion source it waits for), are destroyed.
  void Shutdown();
  bool IsShutDown() const { return shutdown_.IsCancellationRequested(); }
  // Canceled when Shutdown begins; for blocking work on the pool that must not hold up the end.
  CancellationToken ShutdownToken() const { return shutdown_.Token(); }

  // Called by the loop once per frame on the main thread, in this order:
  //  1. poll the timers: a due main-thread wait posts its continuation to the dispatcher, so it resumes in
  //     this very frame instead of one frame late;
  //  2. drain the dispatcher: continuations posted by timers and by other threads;
  //  3. drain the next-frame queue: jobs of earlier frames. Coming last, anything the steps before queue
  //     for "the next frame" is tagged with this frame and waits for the next one.
  void RunFrameWork(int frameCount);

  // The frame count the loop last passed to RunFrameWork.
  int FrameCount() const { return frameCount_.load(std::memory_order_relaxed); }
  bool IsMainThread() const { return dispatcher_.IsMainThread(); }

  // Queues a job for the next frame's drain. From another thread the job is first posted to the main thread
  // and queued there, since the queue itself has no lock. After Shutdown the job is dropped.
  void EnqueueNextFrame(std::function<void()> action);

  MainThreadDispatcher& Dispatcher() { return dispatcher_; }
  WorkerPool& Pool() { return pool_; }
  TimerService& Timers() { return timers_; }
  NextFrameQueue& NextFrame() { return nextFrame_; }
  detail::TaskWaits& TaskWaits() { return taskWaits_; }
  const IClock& Clock() const { return clock_; }

  // The runtime set by the innermost live Scope, or null.
  static AsyncRuntime* Current();
  // Current(), or std::logic_error when no runtime is in scope.
  static AsyncRuntime& RequireCurrent();

  // Makes a runtime current while it lives; restores the previous one after. Create on the main thread.
  class Scope {
   public:
    explicit Scope(AsyncRuntime& runtime);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    AsyncRuntime* previous_;
  };

 private:
  const IClock& clock_;
  std::atomic<int> frameCount_{0};
  CancellationSource shutdown_;
  MainThreadDispatcher dispatcher_;
  TimerService timers_;
  NextFrameQueue nextFrame_;
  detail::TaskWaits taskWaits_;
  // Last: its threads may still post to the members above while it joins.
  WorkerPool pool_;
};

}  // namespace engine
