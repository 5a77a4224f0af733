/*
 * Decides whether an ad request must still wait after earlier watches. GetCappingType picks the
 * rule for a request, and both the elapsed time and the stored wait are looked up through it, so
 * that the two numbers compared belong to the same rule. SetDefaultCapping, AddToCapping and
 * SetCapping write the wait into a record, and IsCapped compares it with the watch history. A new
 * record waits zero seconds, so nothing is capped until one of the writers has run.
 */
#include "ads/Advertiser/AdCappingProvider.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <limits>

#include "engine/core/Text.h"

namespace Corvath::Ads {

namespace {

double Seconds(std::chrono::milliseconds span) {
  // The largest span is mapped to the largest double, so it counts as longer ago than any
  // configured wait.
  if (span == std::chrono::milliseconds::max()) return std::numeric_limits<double>::max();
  return std::chrono::duration<double>(span).count();
}

using engine::EqualsIgnoringCase;

}  // namespace

// The first group that holds the placement wins, so the order of the configured groups matters
// when a placement is in several. The pointer refers into the configuration and is meant for
// immediate use.
const PlacementsCappingSetup* AdCappingProvider::SpecificCapping(const std::string& placement) const {
  for (const auto& setup : configs_->General.SpecificCappings) {
    if (std::find(setup.PlacementsGroup.begin(), setup.PlacementsGroup.end(), placement) !=
        setup.PlacementsGroup.end()) {
      return &setup;
    }
  }
  return nullptr;
}

// A placement group outranks the global switch, and both outrank the look at the history. With a
// between-interstitials time of 60, a last watch 20 seconds ago gives ByInterstitial and one 90
// seconds ago gives ByRewarded, so the answer for the same request changes as time passes.
AdCappingType AdCappingProvider::GetCappingType(AdType type, const std::string& placement) const {
  if (SpecificCapping(placement) != nullptr) return AdCappingType::ByPlacement;
  const auto& capping = configs_->InterstitialsCappingConfig;
  if (capping.ShouldUseGlobalCapping) return AdCappingType::Globally;
  return Seconds(history_->TimeSinceLastAdWatched(type)) < capping.BetweenInterstitialsCapping
             ? AdCappingType::ByInterstitial
             : AdCappingType::ByRewarded;
}

double AdCappingProvider::ElapsedSeconds(AdType type, const std::string& placement) const {
  switch (GetCappingType(type, placement)) {
    case AdCappingType::Globally:
      return Seconds(history_->TimeSinceLastAdWatched());
    case AdCappingType::ByPlacement:
      return Seconds(history_->TimeSinceLastAdWatched(placement));
    default:
      return Seconds(history_->TimeSinceLastAdWatched(type));
  }
}

float AdCappingProvider::DefaultCappingValue(AdCappingType cappingType, const std::string& placement) const {
  const auto& capping = configs_->InterstitialsCappingConfig;
  switch (cappingType) {
    case AdCappingType::ByRewarded:
      return capping.BetweenRewardedAndInterstitialCapping;
    case AdCappingType::ByInterstitial:
      return capping.BetweenInterstitialsCapping;
    case AdCappingType::Globally:
      return configs_->General.GlobalTimeCapping;
    case AdCappingType::ByPlacement:
      // The lookup must not be null here: ByPlacement may only be passed for a placement that is
      // in a configured group.
      return SpecificCapping(placement)->TimeCapping;
  }
  return 0;
}

AdCappingInfo& AdCappingProvider::GetCurrentCappingInfo(AdType type, const std::string& placement) {
  return Record(GetCappingType(type, placement), type, placement);
}

AdCappingInfo& AdCappingProvider::Record(AdCappingType cappingType, AdType type, const std::string& placement) {
  const auto found = std::find_if(records_.begin(), records_.end(), [&](const AdCappingInfo& record) {
    // Placement records are kept one per placement, while every other capping type shares a single
    // record whatever the placement.
    return cappingType == AdCappingType::ByPlacement ? EqualsIgnoringCase(record.Placement, placement)
                                                     : record.AdCappingType == cappingType;
  });
  if (found != records_.end()) return *found;
  records_.push_back({cappingType, type, placement, 0});
  return records_.back();
}

double AdCappingProvider::GetTimeSinceLastAd(AdType type) { return Seconds(history_->TimeSinceLastAdWatched(type)); }

void AdCappingProvider::SetDefaultCapping(AdType type, const std::string& placement) {
  AdCappingInfo& record = GetCurrentCappingInfo(type, placement);
  record.Time = DefaultCappingValue(record.AdCappingType, placement);
  // The record was chosen by looking back to the watch before this one: the first interstitial, and one after
  // a long pause, arm the rewarded record. The next interstitial looks back to this one and, while it is
  // nearer than the between-interstitials time, is judged by the between-interstitials record: arm that too,
  // or the next interstitial would show at once.
  if (type == AdType::Interstitial && record.AdCappingType == AdCappingType::ByRewarded) {
    constexpr AdCappingType next = AdCappingType::ByInterstitial;
    // With 60 seconds between interstitials, a request 20 seconds later is judged by this record:
    // 20 < 60 keeps it capped, whereas an untouched record with time 0 would let it through.
    Record(next, type, placement).Time = DefaultCappingValue(next, placement);
  }
}

void AdCappingProvider::AddToCapping(AdType type, const std::string& placement, float time) {
  const double elapsed = ElapsedSeconds(type, placement);
  AdCappingInfo& record = GetCurrentCappingInfo(type, placement);
  // If even the extended wait has already passed, the extra time counts from now; otherwise it is
  // added to the stored wait. With a wait of 30 and 15 to add, 50 elapsed seconds give 65, while
  // 10 elapsed seconds give 45.
  record.Time = elapsed >= record.Time + time ? static_cast<float>(elapsed + time) : record.Time + time;
}

void AdCappingProvider::SetCapping(AdType type, const std::string& placement, float time) {
  GetCurrentCappingInfo(type, placement).Time = time;
}

bool AdCappingProvider::IsCapped(const std::string& placement, AdType type) {
  const double elapsed = ElapsedSeconds(type, placement);
  // The comparison is strict, so a request exactly at the end of the wait is allowed.
  return elapsed < GetCurrentCappingInfo(type, placement).Time;
}

}  // namespace Corvath::Ads
