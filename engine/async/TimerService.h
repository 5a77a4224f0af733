#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <queue>
#include <vector>

#include "engine/core/Clock.h"

namespace engine {

// One-shot timers on real time. There is no timer thread: the frame loop polls once per frame, so a timer
// fires in the first poll after its due time and the resolution is one frame. Scaled game time plays no part.
class TimerService {
 public:
  using Callback = std::function<void()>;

  explicit TimerService(const IClock& clock) : clock_(clock) {}

  // Any thread. Due once the clock has advanced by `seconds` (zero or less: due at the next poll). Once
  // closed, the callback is dropped at once.
  void Schedule(double seconds, Callback callback);

  // Main thread. Runs the due callbacks in due order (equal due times in scheduling order); a timer scheduled
  // by one of them waits for the next poll. A throwing callback is logged. Returns how many ran.
  std::size_t Poll();

  std::size_t PendingCount() const;

  // Drops the pending timers and all scheduled from now on (for the end of the runtime).
  void Close();

 private:
  struct Timer {
    double due;
    std::uint64_t sequence;
    Callback callback;
  };
  struct Later {
    bool operator()(const Timer& a, const Timer& b) const {
      return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
    }
  };

  std::vector<Timer> TakeDue(double now);

  const IClock& clock_;
  mutable std::mutex mutex_;
  std::priority_queue<Timer, std::vector<Timer>, Later> timers_;
  std::uint64_t nextSequence_ = 0;
  bool closed_ = false;
};

}  // namespace engine
