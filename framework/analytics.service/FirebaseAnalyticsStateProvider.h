#pragma once

#include "framework/analytics/PlatformStartState.h"

namespace Corvath::Analytics {

// Whether the analytics service has been identified and told of the start.
using FirebaseAnalyticsStateProvider = PlatformStartState<struct FirebasePlatformTag>;

}  // namespace Corvath::Analytics
