#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Work posted from any thread, run on the main thread when the frame loop drains it.
class MainThreadDispatcher {
 public:
  using Work = std::function<void()>;

  // Binds to the constructing thread.
  MainThreadDispatcher();

  void BindToCurrentThread();
  bool IsMainThread() const;

  // Once closed, the work is dropped at once.
  void Post(Work work);

  // Runs, on the main thread, the work posted before the drain started; work posted meanwhile waits for the
  // next drain, so a job that reposts itself cannot starve the frame. A throwing item is logged and the rest
  // still run. Returns how many items ran.
  std::size_t Drain();

  // Drops the pending work and all work posted from now on (for the end of the runtime).
  void Close();

 private:
  std::atomic<std::thread::id> mainThread_;
  std::mutex mutex_;
  std::vector<Work> pending_;
  bool closed_ = false;
};

}  // namespace engine
