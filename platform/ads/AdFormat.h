/*
 * Names the ad formats and separates those that fill the screen from the views.
 */
#pragma once

#include "engine/core/EnumNames.h"

namespace platform::ads {

// The ad formats the simulated networks serve.
enum class AdFormat { Banner = 0, Mrec = 1, Interstitial = 2, Rewarded = 3, AppOpen = 4 };

// Works by exclusion: a format added to the enum counts as full-screen unless it is ruled out
// here.
inline bool IsFullScreen(AdFormat format) { return format != AdFormat::Banner && format != AdFormat::Mrec; }

}  // namespace platform::ads

MORDANE_ENUM_NAMES(platform::ads::AdFormat, {platform::ads::AdFormat::Banner, "Banner"},
                   {platform::ads::AdFormat::Mrec, "Mrec"}, {platform::ads::AdFormat::Interstitial, "Interstitial"},
                   {platform::ads::AdFormat::Rewarded, "Rewarded"}, {platform::ads::AdFormat::AppOpen, "AppOpen"});
