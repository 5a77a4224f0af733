#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Corvath::Analytics {

// The category of a campaign name: the fourth "|"-piece of a "0|..." name in lower case, else the first of
// "[install...]", "[purch...]", "[value...]" found, else the text inside a fourth bracketed group, else
// "other". A name longer than MaxCampaignLength is not searched ("other", with a warning): the pattern
// engine's work and depth grow with the text.
std::string extractCategory(std::string_view campaign);

inline constexpr std::size_t MaxCampaignLength = 1000;

}  // namespace Corvath::Analytics
