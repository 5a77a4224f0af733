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

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& thread : threads_) thread.join();
}

void WorkerPool::Submit(Work work) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
  }
  wake_.notify_one();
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
    }
    InvokeLogged(work);
  }
}

}  // namespace engine
