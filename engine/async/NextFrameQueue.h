#pragma once

#include <cstddef>
#include <deque>
#include <functional>

namespace engine {

// Jobs for a later frame, each tagged with the frame in which it was queued. Main thread only: no lock.
class NextFrameQueue {
 public:
  using Action = std::function<void()>;

  void Enqueue(int frame, Action action);

  // Runs, in queue order, the jobs queued before `currentFrame`, stopping at the first one queued in it (so
  // jobs queued by the jobs run here wait for the next frame). A throwing job is logged and ends this drain;
  // the jobs behind it run in the next one.
  void Drain(int currentFrame);

  std::size_t Size() const { return jobs_.size(); }
  // Drops every job, also those that dropping one queues meanwhile.
  void Clear();

 private:
  struct Job {
    int frame;
    Action action;
  };
  std::deque<Job> jobs_;
};

}  // namespace engine
