/*
 * Runs jobs from the front of a deque, which relies on them being queued in non-decreasing frame
 * order.
 */
#include "engine/async/NextFrameQueue.h"

#include "engine/async/InvokeLogged.h"

namespace engine {

void NextFrameQueue::Enqueue(int frame, Action action) { jobs_.push_back(Job{frame, std::move(action)}); }

void NextFrameQueue::Drain(int currentFrame) {
  while (!jobs_.empty() && jobs_.front().frame < currentFrame) {
    Action action = std::move(jobs_.front().action);
    // Popped before the call, so a throwing job is not run again.
    jobs_.pop_front();
    if (!InvokeLogged(action)) return;
  }
}

void NextFrameQueue::Clear() {
  while (!jobs_.empty()) {
    std::deque<Job> dropped;
    dropped.swap(jobs_);
  }
}

}  // namespace engine
