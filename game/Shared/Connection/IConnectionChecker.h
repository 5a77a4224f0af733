#pragma once

#include <functional>

#include "engine/objects/Routine.h"

namespace Game {

// The internet check at the head of the connection, private-DNS and version chain.
class IConnectionChecker {
 public:
  virtual ~IConnectionChecker() = default;
  // Runs a check now, in place of one still pending.
  virtual void CheckConnection() = 0;
  // The check as a routine for the caller to start; `onCompleted` hears whether the device is online.
  virtual engine::Routine CheckConnectionRoutine(std::function<void(bool)> onCompleted) = 0;
};

}  // namespace Game
