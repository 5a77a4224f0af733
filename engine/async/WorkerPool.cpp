#include "engine/async/WorkerPool.h"

#include <algorithm>

#include "engine/async/InvokeLogged.h"

namespace engine {
namespace {
thread_local const WorkerPool* currentPool = nullptr;
}  // namespace

int WorkerPool::DefaultThreadCount() {
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 2, 8);
}

WorkerPool::WorkerPool(int threads) {
  const int count = threads > 0 ? threads : DefaultThreadCount();
  threads_.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) threads_.emplace_back([this] { Run(); });
}

WorkerPool::~WorkerPool() { Stop(); }

void WorkerPool::Stop() {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& thread : threads_) thread.join();
  std::deque<Work> dropped;
  std::lock_guard lock(mutex_);
  stopped_ = true;
  // Submitted after the last thread looked; destroyed when this returns, outside the lock.
  dropped.swap(queue_);
}

void WorkerPool::Submit(Work work) {
  {
    std::lock_guard lock(mutex_);
    // A dropped item is destroyed when this call returns, outside the lock.
    if (stopped_) return;
    queue_.push_back(std::move(work));
  }
  wake_.notify_one();
}

bool WorkerPool::WaitUntilIdle(std::chrono::steady_clock::duration limit) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, limit, [this] { return queue_.empty() && running_ == 0; });
}

bool WorkerPool::IsPoolThread() const { return currentPool == this; }

void WorkerPool::Run() {
  currentPool = this;
  for (;;) {
    Work work;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;
      work = std::move(queue_.front());
      queue_.pop_front();
      ++running_;
    }
    InvokeLogged(work);
    // Destroyed before the pool counts as idle: the item may hold what a waiter reads next.
    work = nullptr;
    std::lock_guard lock(mutex_);
    if (--running_ == 0 && queue_.empty()) idle_.notify_all();
  }
}

}  // namespace engine
