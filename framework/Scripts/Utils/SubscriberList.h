#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Corvath::Utils {

// Subscribers of one event, called in subscription order. The list is copied on every change, so a
// subscribe or unsubscribe (from any thread, or from inside a callback) never disturbs a call in progress.
template <class Callback>
class SubscriberList {
 public:
  using Id = std::uint64_t;

  Id Add(Callback callback) {
    std::lock_guard lock(mutex_);
    const Id id = nextId_++;
    auto next = std::make_shared<Entries>(*entries_);
    next->push_back({id, std::move(callback)});
    entries_ = std::move(next);
    return id;
  }

  void Remove(Id id) {
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<Entries>(*entries_);
    std::erase_if(*next, [id](const Entry& entry) { return entry.id == id; });
    entries_ = std::move(next);
  }

  // A subscriber that throws stops the calls to those after it; the failure goes to the caller.
  template <class... Args>
  void Invoke(Args&&... args) const {
    std::shared_ptr<const Entries> snapshot;
    {
      std::lock_guard lock(mutex_);
      snapshot = entries_;
    }
    for (const Entry& entry : *snapshot) entry.callback(args...);
  }

  bool Empty() const {
    std::lock_guard lock(mutex_);
    return entries_->empty();
  }

 private:
  struct Entry {
    Id id;
    Callback callback;
  };
  using Entries = std::vector<Entry>;

  mutable std::mutex mutex_;
  std::shared_ptr<const Entries> entries_ = std::make_shared<Entries>();
  Id nextId_ = 1;
};

}  // namespace Corvath::Utils
