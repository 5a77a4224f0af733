#pragma once

namespace Corvath::Connectivity {

// Internet access was found available (true) or unavailable (false).
struct InternetAvailabilityChanged {
  bool State = false;
};

}  // namespace Corvath::Connectivity
