#pragma once

#include <atomic>
#include <functional>

#include "engine/async/MainThreadDispatcher.h"
#include "engine/async/NextFrameQueue.h"
#include "engine/async/TimerService.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/Clock.h"

namespace engine {

// The asynchronous core the frame loop drives: main-thread dispatcher, worker pool, real-time timers and
// the next-frame queue. Created on the main thread; awaiters find it through Current(). Work still queued
// when it is destroyed is dropped: the coroutines waiting on it never resume.
class AsyncRuntime {
 public:
  explicit AsyncRuntime(const IClock& clock, int workerThreads = 0);
  AsyncRuntime(const AsyncRuntime&) = delete;
  AsyncRuntime& operator=(const AsyncRuntime&) = delete;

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
  // and queued there, since the queue itself has no lock.
  void EnqueueNextFrame(std::function<void()> action);

  MainThreadDispatcher& Dispatcher() { return dispatcher_; }
  WorkerPool& Pool() { return pool_; }
  TimerService& Timers() { return timers_; }
  NextFrameQueue& NextFrame() { return nextFrame_; }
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
  MainThreadDispatcher dispatcher_;
  TimerService timers_;
  NextFrameQueue nextFrame_;
  // Last: its threads may still post to the members above while it joins.
  WorkerPool pool_;
};

}  // namespace engine
