#pragma once

namespace Game {

// Marks a window that offers a store purchase; ad breaks and the offer ladder wait while one is open.
class IIapOfferWindow {
 public:
  virtual ~IIapOfferWindow() = default;
};

}  // namespace Game
