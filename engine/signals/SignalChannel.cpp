/*
 * Keeps subscribers in a vector in the order of Add and walks it by index on each fire. The depth
 * in `firing_` decides whether Remove erases an entry or only marks it, and Sweep clears the
 * marked ones once the depth is back at zero. Handler failures are held back until that
 * bookkeeping is done, then the first is rethrown.
 */
#include "engine/signals/SignalChannel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/di/FailureCollector.h"

namespace engine {

SignalChannel::SignalChannel(TypeId type) : type_(type), name_(type.Name()) {}

std::uint64_t SignalChannel::Add(Handler handler, LifetimeToken owner) {
  // Ids start at 1, which leaves 0 for a Subscription that holds nothing.
  const std::uint64_t id = nextId_++;
  subscribers_.push_back(std::make_unique<Subscriber>(Subscriber{id, std::move(handler), std::move(owner)}));
  return id;
}

void SignalChannel::Remove(std::uint64_t id) {
  auto it = std::find_if(subscribers_.begin(), subscribers_.end(),
                         [id](const auto& subscriber) { return subscriber->id == id; });
  if (it == subscribers_.end()) return;
  if (firing_ > 0) {
    // Its handler may be the one running: keep it until the fire ends.
    (*it)->removed = true;
    needsSweep_ = true;
  } else {
    subscribers_.erase(it);
  }
}

void SignalChannel::Fire(const void* signal) {
  FailureCollector failures(name_);
  std::size_t called = 0;
  ++firing_;
  // Subscribers added by a handler sit past `count` and are not called in this fire.
  for (std::size_t i = 0, count = subscribers_.size(); i < count; ++i) {
    // Refers to the heap entry, not the vector slot, so it survives a reallocation when the
    // handler subscribes another.
    Subscriber& subscriber = *subscribers_[i];
    if (subscriber.removed) continue;
    if (subscriber.owner.IsBound() && !subscriber.owner.IsAlive()) {
      subscriber.removed = true;
      needsSweep_ = true;
      continue;
    }
    ++called;
    failures.Run([&] { subscriber.handler(signal); });
  }
  // Sweeping inside a nested fire would shift the indices and shrink the vector under the outer
  // loop's `count`.
  if (--firing_ == 0 && needsSweep_) Sweep();
  if (called == 0 && !optionalSubscribers_) Log::Warning("Signal " + name_ + " fired with no subscribers");
  failures.RethrowFirst();
}

std::size_t SignalChannel::SubscriberCount() const {
  return static_cast<std::size_t>(std::count_if(subscribers_.begin(), subscribers_.end(), [](const auto& s) {
    return !s->removed && (!s->owner.IsBound() || s->owner.IsAlive());
  }));
}

void SignalChannel::Sweep() {
  std::erase_if(subscribers_, [](const auto& subscriber) { return subscriber->removed; });
  needsSweep_ = false;
}

}  // namespace engine
