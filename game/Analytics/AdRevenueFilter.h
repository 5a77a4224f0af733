#pragma once

#include <string_view>

#include "ads/Advertiser/AdTypes.h"

namespace Game {

inline constexpr std::string_view kNegativeAdRevenueWarning =
    "BusinessEventsRouter: filtered AdRevenueInfo with negative value.";

// Whether a paid impression's revenue may be reported: a negative one is a fault of the ad network and is
// dropped with a warning everywhere it would be reported; zero is reported.
bool IsReportableAdRevenue(const Corvath::Ads::AdRevenueInfo& info);

}  // namespace Game
