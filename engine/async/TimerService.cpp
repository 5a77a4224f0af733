#include "engine/async/TimerService.h"

#include "engine/async/InvokeLogged.h"

namespace engine {

void TimerService::Schedule(double seconds, Callback callback) {
  const double due = clock_.RealtimeSeconds() + (seconds > 0 ? seconds : 0.0);
  std::lock_guard lock(mutex_);
  // A dropped callback is destroyed when this call returns, outside the lock: destroying it may schedule again.
  if (!closed_) timers_.push(Timer{due, nextSequence_++, std::move(callback)});
}

void TimerService::Close() {
  decltype(timers_) dropped;
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    dropped.swap(timers_);
  }
}

std::vector<TimerService::Timer> TimerService::TakeDue(double now) {
  std::vector<Timer> due;
  std::lock_guard lock(mutex_);
  while (!timers_.empty() && timers_.top().due <= now) {
    // priority_queue::top is const; the element is popped right after, so moving from it is safe.
    due.push_back(std::move(const_cast<Timer&>(timers_.top())));
    timers_.pop();
  }
  return due;
}

std::size_t TimerService::Poll() {
  auto due = TakeDue(clock_.RealtimeSeconds());
  for (auto& timer : due) InvokeLogged(timer.callback);
  return due.size();
}

std::size_t TimerService::PendingCount() const {
  std::lock_guard lock(mutex_);
  return timers_.size();
}

}  // namespace engine
