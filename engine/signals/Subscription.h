#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class SignalChannel;

// One subscriber's place on a signal; unsubscribes when destroyed or reset. Outliving the bus is harmless.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<SignalChannel> channel, std::uint64_t id)
      : channel_(std::move(channel)), id_(id) {}
  ~Subscription() { Reset(); }
  Subscription(Subscription&& other) noexcept;
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;

  void Reset();
  bool IsActive() const { return id_ != 0 && !channel_.expired(); }

 private:
  std::weak_ptr<SignalChannel> channel_;
  std::uint64_t id_ = 0;
};

}  // namespace engine
