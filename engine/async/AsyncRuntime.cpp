/*
 * Ties the timers, dispatcher, next-frame queue and worker pool into one per-frame pass and one
 * shutdown. Jobs queued off the main thread go through the dispatcher to the next-frame queue. The
 * canceled shutdown token doubles as the closed flag.
 */
#include "engine/async/AsyncRuntime.h"

#include <stdexcept>

namespace engine {
namespace {
std::atomic<AsyncRuntime*> current{nullptr};
}  // namespace

AsyncRuntime::AsyncRuntime(const IClock& clock, int workerThreads)
    : clock_(clock), timers_(clock), pool_(workerThreads) {}

AsyncRuntime::~AsyncRuntime() { Shutdown(); }

void AsyncRuntime::Shutdown() {
  if (IsShutDown()) return;
  shutdown_.Cancel();
  pool_.Stop();
  timers_.Close();
  dispatcher_.Close();
  nextFrame_.Clear();
  taskWaits_.ReleaseAll();
}

void AsyncRuntime::RunFrameWork(int frameCount) {
  // Stored first, so jobs that the timers and the dispatcher queue below carry this frame's
  // number.
  frameCount_.store(frameCount, std::memory_order_relaxed);
  timers_.Poll();
  dispatcher_.Drain();
  nextFrame_.Drain(frameCount);
}

void AsyncRuntime::EnqueueNextFrame(std::function<void()> action) {
  if (IsShutDown()) return;
  if (IsMainThread()) {
    nextFrame_.Enqueue(FrameCount(), std::move(action));
    return;
  }
  // Runs this method again on the main thread, which repeats the shutdown check and tags the job
  // there.
  dispatcher_.Post([this, action = std::move(action)]() mutable { EnqueueNextFrame(std::move(action)); });
}

AsyncRuntime* AsyncRuntime::Current() { return current.load(std::memory_order_acquire); }

AsyncRuntime& AsyncRuntime::RequireCurrent() {
  AsyncRuntime* runtime = Current();
  if (runtime == nullptr) throw std::logic_error("no AsyncRuntime is current");
  return *runtime;
}

AsyncRuntime::Scope::Scope(AsyncRuntime& runtime) : previous_(current.exchange(&runtime)) {}

AsyncRuntime::Scope::~Scope() { current.store(previous_); }

}  // namespace engine
