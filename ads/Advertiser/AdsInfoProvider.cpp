/*
 * Keeps a short newest-first history of watched ads and answers when the last one was, overall, by
 * type or by placement. Lookups scan from the front, so the first match is the latest.
 */
#include "ads/Advertiser/AdsInfoProvider.h"

#include <algorithm>

namespace Corvath::Ads {

std::optional<AdInfoCapping> AdsInfoProvider::GetLastAdInfo() const {
  if (history_.empty()) return std::nullopt;
  return history_.front();
}

std::optional<AdInfoCapping> AdsInfoProvider::GetLastAdInfo(AdType type) const {
  const auto found = std::find_if(history_.begin(), history_.end(), [type](const auto& e) { return e.AdType == type; });
  if (found == history_.end()) return std::nullopt;
  return *found;
}

UtcTime AdsInfoProvider::LastAdWatchTime() const { return history_.empty() ? Never : history_.front().WatchTime; }

UtcTime AdsInfoProvider::LastAdWatchTime(const std::string& placement) const {
  const auto found = std::find_if(history_.begin(), history_.end(),
                                  [&placement](const auto& entry) { return entry.Placement == placement; });
  return found == history_.end() ? Never : found->WatchTime;
}

UtcTime AdsInfoProvider::LastSameTypeAdWatchTime(AdType type) const {
  const auto last = GetLastAdInfo(type);
  return last ? last->WatchTime : Never;
}

void AdsInfoProvider::RegisterAdWatch(const std::string& placement, AdResult result, AdType type) {
  // The braces follow the field order of AdInfoCapping. The 33rd entry pushes out the oldest,
  // after which a type or placement found only there reads as Never.
  history_.push_front({placement, clock_->UtcNow(), result, type});
  if (history_.size() > MaxHistory) history_.pop_back();
}

std::chrono::milliseconds AdsInfoProvider::Since(UtcTime time) const {
  // Subtracting the minimum time from a present-day clock value would overflow, so the largest
  // duration is returned instead.
  if (time == Never) return std::chrono::milliseconds::max();
  return clock_->UtcNow() - time;
}

}  // namespace Corvath::Ads
