/*
 * Accepts revenue of zero or more; anything else, NaN included, logs the warning and is refused.
 */
#include "game/Analytics/AdRevenueFilter.h"

#include "engine/core/Log.h"

namespace Game {

bool IsReportableAdRevenue(const Corvath::Ads::AdRevenueInfo& info) {
  if (info.Revenue >= 0) return true;
  engine::Log::Warning(kNegativeAdRevenueWarning);
  return false;
}

}  // namespace Game
