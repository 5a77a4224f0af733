#pragma once

#include <utility>

#include "engine/signals/SignalBus.h"

namespace Game {

// One event of a booster service (a stock changed, a use became possible): its listeners hold the
// subscription and drop it when they go.
template <class T>
class BoosterEvent {
 public:
  BoosterEvent() { bus_.DeclareSignal<T>().OptionalSubscriber(); }

  template <class Handler>
  [[nodiscard]] engine::Subscription Subscribe(Handler&& handler) {
    return bus_.Subscribe<T>(std::forward<Handler>(handler));
  }
  void Raise(const T& value) { bus_.Fire(value); }

 private:
  engine::SignalBus bus_;
};

}  // namespace Game
