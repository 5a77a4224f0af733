#pragma once

#include <utility>

#include "engine/signals/SignalBus.h"

namespace Game {

// Cubes left `from` for `to` (raised once per pour, a player's or an undo's, before they land).
struct SortCubesTaken {
  int from = 0;
  int to = 0;
  int cubes = 0;
};
// The last cube of a pour has landed.
struct SortPourFinished {};
// The bottle at `bottle` was found complete.
struct SortBottleFilled {
  int bottle = 0;
};
// A tap on the field, taken or not.
struct SortFieldTapped {};

// What the bottle selection tells the boosters about pours and taps: the step count, the cube covers and
// the idle reminder follow it, on a bus of their own.
class SortPourEvents {
 public:
  SortPourEvents() {
    bus_.DeclareSignal<SortCubesTaken>().OptionalSubscriber();
    bus_.DeclareSignal<SortPourFinished>().OptionalSubscriber();
    bus_.DeclareSignal<SortBottleFilled>().OptionalSubscriber();
    bus_.DeclareSignal<SortFieldTapped>().OptionalSubscriber();
  }

  template <class T, class Handler>
  [[nodiscard]] engine::Subscription Subscribe(Handler&& handler) {
    return bus_.Subscribe<T>(std::forward<Handler>(handler));
  }
  template <class T>
  void Raise(const T& event) {
    bus_.Fire(event);
  }

 private:
  engine::SignalBus bus_;
};

}  // namespace Game
