#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A fixed set of worker threads taking work items in submission order.
class WorkerPool {
 public:
  using Work = std::function<void()>;

  // threads <= 0 picks the hardware concurrency clamped to [2, 8].
  explicit WorkerPool(int threads = 0);
  // Stop().
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // A throwing item is logged; its thread goes on with the next one. Once stopped, the work is dropped.
  void Submit(Work work);

  // Finishes the work already queued (and what it submits meanwhile), then joins the threads. Once.
  void Stop();

  // Waits, in real time and at most `limit`, until no work is queued or running (work an item submits
  // before it returns counts as queued). Answers whether the pool is idle. Not from a pool thread.
  bool WaitUntilIdle(std::chrono::steady_clock::duration limit);

  int ThreadCount() const { return static_cast<int>(threads_.size()); }
  // True on one of this pool's threads.
  bool IsPoolThread() const;

  static int DefaultThreadCount();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Work> queue_;
  int running_ = 0;
  bool stopping_ = false;
  bool stopped_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine
