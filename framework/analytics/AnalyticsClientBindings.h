#pragma once

#include "engine/di/DiContainer.h"

namespace Corvath::Analytics {

// The desktop stand-ins of the analytics and attribution service clients, each bound once (as a shared
// instance made at first use) by whichever module needs it first. Both record into the data folder's
// "analytics" folder.
void BindAnalyticsServiceClient(engine::DiContainer& container);
void BindAttributionClient(engine::DiContainer& container);

}  // namespace Corvath::Analytics
