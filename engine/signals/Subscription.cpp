/*
 * Moves and ends handles so that one id has one holder, with 0 meaning none.
 */
#include "engine/signals/Subscription.h"

#include <utility>

#include "engine/signals/SignalChannel.h"

namespace engine {

Subscription::Subscription(Subscription&& other) noexcept
    : channel_(std::move(other.channel_)), id_(std::exchange(other.id_, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    // Without this the old handler would stay subscribed with no handle left to remove it.
    Reset();
    channel_ = std::move(other.channel_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void Subscription::Reset() {
  if (id_ == 0) return;
  if (std::shared_ptr<SignalChannel> channel = channel_.lock()) channel->Remove(id_);
  channel_.reset();
  id_ = 0;
}

}  // namespace engine
