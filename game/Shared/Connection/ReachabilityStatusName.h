#pragma once

#include "platform/connectivity/ReachabilityVerifier.h"

namespace Game {

// The status's name, as the connection log lines write it.
inline const char* StatusName(platform::ReachabilityStatus status) {
  switch (status) {
    case platform::ReachabilityStatus::Offline:
      return "Offline";
    case platform::ReachabilityStatus::PendingVerification:
      return "PendingVerification";
    case platform::ReachabilityStatus::Error:
      return "Error";
    case platform::ReachabilityStatus::Mismatch:
      return "Mismatch";
    case platform::ReachabilityStatus::NetVerified:
      return "NetVerified";
  }
  return "Unknown";
}

}  // namespace Game
