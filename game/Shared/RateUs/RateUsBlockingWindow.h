#pragma once

namespace Game {

// A window the rate-us window never opens over (besides the tutorials): it waits until the window closes.
class RateUsBlockingWindow {
 public:
  virtual ~RateUsBlockingWindow() = default;
};

}  // namespace Game
