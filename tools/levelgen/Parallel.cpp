/*
 * Shares out indices through one atomic counter that the calling thread and its helpers draw from.
 */
#include "tools/levelgen/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace levelgen {

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::exception_ptr failure;
  std::mutex failureMutex;
  const auto run = [&] {
    for (std::size_t i = next++; i < count && !failed; i = next++) {
      try {
        work(i);
      } catch (...) {
        const std::lock_guard lock(failureMutex);
        if (!failure) failure = std::current_exception();
        failed = true;
      }
    }
  };
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> threads;
  // Counts from 1 because the caller works too: 8 cores and 3 items start two threads, and 0 or 1
  // items start none.
  for (std::size_t t = 1; t < std::min(cores, count); ++t) threads.emplace_back(run);
  run();
  for (auto& thread : threads) thread.join();
  // Read without the lock, since the joins have ended the other writers.
  if (failure) std::rethrow_exception(failure);
}

}  // namespace levelgen
