/*
 * Sorts a campaign name into a category with one of two parsers: names starting with "0|" are
 * split at bars, others are searched with regular expressions. The length check comes before both,
 * and a standard exception from either is logged and turned into "other". A caller therefore sees
 * the same result for a failure as for a name without a category; the log tells them apart.
 */
#include "framework/analytics.attribution/CampaignCategory.h"

#include <algorithm>
#include <regex>
#include <vector>

#include "engine/core/Log.h"

namespace Corvath::Analytics {
namespace {

constexpr std::string_view kOtherCategory = "other";

// Keeps empty pieces, so positions stay fixed: "0|||X" gives "0", "", "", "X". The pieces are
// views into text, which must outlive them.
std::vector<std::string_view> SplitAtBars(std::string_view text) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = text.find('|', start);
    pieces.push_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) return pieces;
    start = bar + 1;
  }
}

// Changes just the letters A to Z, whatever the locale; the bytes of UTF-8 characters pass through
// unchanged.
std::string LowerInvariant(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
  });
  return lower;
}

std::string CategoryOfPipedName(std::string_view campaign) {
  const auto pieces = SplitAtBars(campaign);
  // The fourth piece needs at least three bars: "0|a|b" has three pieces and gives "other".
  return pieces.size() > 3 ? LowerInvariant(pieces[3]) : std::string(kOtherCategory);
}

std::string CategoryOfBracketedName(const std::string& campaign) {
  constexpr auto flags = std::regex::ECMAScript | std::regex::icase;
  static const std::regex install(R"(\[install.*?\])", flags);
  static const std::regex purch(R"(\[purch.*?\])", flags);
  static const std::regex value(R"(\[value.*?\])", flags);
  static const std::regex fourth(R"((?:\[.*?\]\s*?){3}\[(.*?)\])", flags);
  // The order of these checks decides, not the position in the name: "[purch][install]" gives
  // "install".
  if (std::regex_search(campaign, install)) return "install";
  if (std::regex_search(campaign, purch)) return "purch";
  if (std::regex_search(campaign, value)) return "value";
  // The captured text keeps its case, unlike the piped form: "[a] [b]  [c] [Retarget]" gives
  // "Retarget".
  if (std::smatch match; std::regex_search(campaign, match, fourth)) return match[1].str();
  return std::string(kOtherCategory);
}

}  // namespace

std::string extractCategory(std::string_view campaign) {
  // Must stay ahead of the search: running out of stack in the pattern engine is not an exception,
  // so the catch below could not handle it.
  if (campaign.size() > MaxCampaignLength) {
    engine::Log::Warning("[AppsFlyerAnalyticsPlatform] Campaign name of " + std::to_string(campaign.size()) +
                         " characters is not searched for a category");
    return std::string(kOtherCategory);
  }
  try {
    if (campaign.starts_with("0|")) return CategoryOfPipedName(campaign);
    return CategoryOfBracketedName(std::string(campaign));
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("[AppsFlyerAnalyticsPlatform] Campaign category not extracted: ") + error.what());
    return std::string(kOtherCategory);
  }
}

}  // namespace Corvath::Analytics
