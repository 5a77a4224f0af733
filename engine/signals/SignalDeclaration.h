#pragma once

#include "engine/signals/SignalChannel.h"

namespace engine {

// What DeclareSignal returns, to set options of the declared signal.
class SignalDeclaration {
 public:
  explicit SignalDeclaration(SignalChannel& channel) : channel_(&channel) {}

  // Firing the signal with nobody subscribed is normal and not reported.
  SignalDeclaration& OptionalSubscriber() {
    channel_->SetOptionalSubscribers();
    return *this;
  }

 private:
  SignalChannel* channel_;
};

}  // namespace engine
