/*
 * Keeps one channel per signal type and routes subscribing and firing to it. Declared guards both,
 * so neither can create a channel by accident.
 */
#include "engine/signals/SignalBus.h"

#include <string>

namespace engine {

SignalDeclaration SignalBus::DeclareSignal(TypeId type) {
  // Adds an empty slot for a new type; a repeated declaration finds its channel and keeps the
  // subscribers.
  std::shared_ptr<SignalChannel>& channel = channels_[type];
  if (!channel) channel = std::make_shared<SignalChannel>(type);
  return SignalDeclaration(*channel);
}

Subscription SignalBus::Subscribe(TypeId type, SignalChannel::Handler handler, LifetimeToken owner) {
  const std::shared_ptr<SignalChannel>& channel = Declared(type, "subscribed to");
  const std::uint64_t id = channel->Add(std::move(handler), std::move(owner));
  return Subscription(channel, id);
}

void SignalBus::Fire(TypeId type, const void* signal) {
  // Held for the fire, so that a handler may even destroy the bus.
  std::shared_ptr<SignalChannel> channel = Declared(type, "fired");
  channel->Fire(signal);
}

// The use completes the message, as in "was fired but never declared".
const std::shared_ptr<SignalChannel>& SignalBus::Declared(TypeId type, const char* use) const {
  auto found = channels_.find(type);
  if (found == channels_.end()) {
    throw SignalError("Signal " + type.Name() + " was " + use + " but never declared");
  }
  return found->second;
}

}  // namespace engine
