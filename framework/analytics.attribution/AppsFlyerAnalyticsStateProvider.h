#pragma once

#include "framework/analytics/PlatformStartState.h"

namespace Corvath::Analytics {

// Whether the attribution client has been started.
using AppsFlyerAnalyticsStateProvider = PlatformStartState<struct AppsFlyerPlatformTag>;

}  // namespace Corvath::Analytics
