#include "engine/async/MainThreadDispatcher.h"

#include "engine/async/InvokeLogged.h"

namespace engine {

MainThreadDispatcher::MainThreadDispatcher() : mainThread_(std::this_thread::get_id()) {}

void MainThreadDispatcher::BindToCurrentThread() { mainThread_.store(std::this_thread::get_id()); }

bool MainThreadDispatcher::IsMainThread() const { return mainThread_.load() == std::this_thread::get_id(); }

void MainThreadDispatcher::Post(Work work) {
  std::lock_guard lock(mutex_);
  // A dropped item is destroyed when this call returns, outside the lock: destroying it may post again.
  if (!closed_) pending_.push_back(std::move(work));
}

void MainThreadDispatcher::Close() {
  std::vector<Work> dropped;
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    dropped.swap(pending_);
  }
}

std::size_t MainThreadDispatcher::Drain() {
  std::vector<Work> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(pending_);
  }
  for (auto& work : batch) {
    InvokeLogged(work);
  }
  return batch.size();
}

}  // namespace engine
