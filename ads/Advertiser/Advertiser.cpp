/*
 * Carries out ad requests by choosing an adapter, checking the rules, running the show and firing
 * signals about the outcome. Interstitial and rewarded requests work out a refusal reason first
 * and pass it to ShowAndRecord, which either reports the refusal or goes through RunFullScreen and
 * then updates capping and history. App-open requests check their own conditions and call
 * RunFullScreen directly. The full-screen paths share one flag that is set for the length of a
 * show and turns other requests away. Banners and mrecs bypass it and track their own visibility.
 */
#include "ads/Advertiser/Advertiser.h"

#include <chrono>
#include <exception>

#include "ads/Advertiser/MrecPositionAdjuster.h"
#include "engine/core/Log.h"
#include "engine/ui/Screen.h"

namespace Corvath::Ads {

namespace {

// Tests the pointer first, so callers may pass a missing adapter and need no null check of their
// own after a true answer.
bool Initialised(const std::shared_ptr<IAdMediator>& mediator) { return mediator && mediator->IsInitialized(); }

// The answer for a show that never happened: result NULL and ad info holding just the adapter's
// name.
ShownAdResult Refused(const std::string& mediator) { return {AdResult::NULL_, AdInfo::Empty(mediator)}; }

// Fills a "watched" record's ad fields from an AdInfo.
template <class Record>
void FillAdFields(Record& record, const AdInfo& info) {
  // A template because the record types share these field names without a common base here.
  record.ADSource = info.AdSource;
  record.CreativeName = info.CreativeName;
  record.ADUnitName = info.AdUnitName;
  record.Revenue = info.Revenue;
}

}  // namespace

// Always yields a usable value: blank info without an adapter, info with only the adapter's name
// when nothing of that type is loaded, and otherwise a copy of the loaded entry.
AdInfo Advertiser::LoadedInfo(const std::shared_ptr<IAdMediator>& mediator, AdType type) {
  if (!mediator) return AdInfo::Empty("");
  const auto& loaded = mediator->LoadedAdsInfo();
  const auto found = loaded.find(type);
  return found == loaded.end() ? AdInfo::Empty(mediator->Name()) : found->second;
}

double Advertiser::SecondsSince(UtcTime start) const {
  // Converts to fractional seconds, so 2500 ms becomes 2.5 and is not cut to 2.
  return std::chrono::duration<double>(clock_->UtcNow() - start).count();
}

bool Advertiser::IsRewardedAdReady() {
  const auto mediator = mediators_->GetMediator(AdType::Rewarded);
  return Initialised(mediator) && mediator->IsRewardedAdReady();
}

bool Advertiser::IsInterstitialAdReady() {
  const auto mediator = mediators_->GetMediator(AdType::Interstitial);
  return Initialised(mediator) && mediator->IsInterstitialAdReady();
}

bool Advertiser::IsAppOpenAdReady() {
  // App-open ads come from the default adapter, while the rewarded and interstitial checks look
  // theirs up by ad type.
  const auto mediator = Default();
  return Initialised(mediator) && mediator->IsAppOpenAdReady();
}

void Advertiser::HideBanner() {
  const auto mediator = Default();
  if (!Initialised(mediator)) return;
  mediator->HideBanner();
  // The flag follows the calls made here and is not read back from the adapter. BannerEnded fires
  // even if no banner was showing.
  isBannerVisible_ = false;
  signals_->Fire<BannerEnded>();
}

AdRect Advertiser::GetBannerRect() {
  const auto mediator = Default();
  return Initialised(mediator) ? mediator->GetBannerRect() : AdRect{};
}

void Advertiser::SetupMrec(float bottomEdgePxPosition) {
  const auto mediator = Default();
  if (Initialised(mediator)) mediator->SetupMrec(bottomEdgePxPosition);
}

void Advertiser::HideMrec() {
  const auto mediator = Default();
  if (!Initialised(mediator)) return;
  mediator->HideMrec();
  isMrecVisible_ = false;
  signals_->Fire<MrecEnded>();
}

AdRect Advertiser::GetMrecRect() {
  const auto mediator = Default();
  return Initialised(mediator) ? mediator->GetMrecRect() : AdRect{};
}

void Advertiser::ShowBanner(const std::string& placement, int levelNumber) {
  const auto mediator = Default();
  const auto& general = configs_->General;
  BannerRequested requested;
  requested.placement = placement;
  requested.isAdAvailable = !AdsRemoved() && general.ShowBanner && Initialised(mediator);
  requested.isAdsRemoved = AdsRemoved();
  requested.loadedAdInfo = LoadedInfo(mediator, AdType::Banner);
  // Without an adapter LoadedInfo has no name to give, so the default name is filled in and the
  // signal still says whom the request was for.
  if (!mediator) requested.loadedAdInfo = AdInfo::Empty(DefaultMediator);
  // Fired ahead of the checks below, so requests that end up showing nothing are reported too.
  signals_->Fire(requested);
  if (!Initialised(mediator) || AdsRemoved()) return;
  if (!general.ShowBanner || levelNumber < general.LevelToShowBanner) return;
  mediator->ShowBanner(placement);
  isBannerVisible_ = true;
  signals_->Fire(BannerStarted{placement});
}

void Advertiser::ShowMrec(const std::string& placement, int levelNumber) {
  const auto mediator = Default();
  const auto& general = configs_->General;
  MRecRequested requested;
  requested.placement = placement;
  requested.isAdAvailable = !AdsRemoved() && Initialised(mediator) && general.ShowMRec;
  requested.isAdsRemoved = AdsRemoved();
  requested.isSuccessfully = requested.isAdAvailable;
  requested.loadedAdInfo = LoadedInfo(mediator, AdType::Mrec);
  if (!mediator) requested.loadedAdInfo = AdInfo::Empty(DefaultMediator);
  signals_->Fire(requested);
  if (!Initialised(mediator) || AdsRemoved()) return;
  if (!general.ShowMRec || levelNumber < general.LevelToShowMRec) return;
  // The mrec is placed relative to an on-screen marker. With no active marker there is no
  // position, so nothing is shown and the visible flag stays as it was.
  const auto markerY = MrecPositionAdjuster::ActiveMarkerScreenY();
  if (!markerY) return;
  // The position is set before the show call, using the marker, the full screen height and the
  // height of the safe area.
  SetupMrec(MrecBottomEdge(*markerY, static_cast<float>(engine::Screen::Height()), engine::Screen::SafeArea().height));
  mediator->ShowMrec(placement);
  isMrecVisible_ = true;
  signals_->Fire<MrecStarted>();
}

Advertiser::RuleVerdict Advertiser::PlacementRule(const std::string& placement, int sessionsCount) const {
  const auto& general = configs_->General;
  // Matches by substring and the first hit decides: a placement named "HomeSettings" would follow
  // the Home rule alone.
  if (placement.find("Home") != std::string::npos) return {general.ShowHomeAd, "ShowHomeAd"};
  if (placement.find("Settings") != std::string::npos) return {general.ShowSettingsAd, "Settings"};
  if (placement.find("AppStart") != std::string::npos) {
    if (!general.ShowAppStartAd) return {false, "ShowAppStartAd"};
    // Strictly greater: with a count of 2, the third session is the first to pass. The key is
    // returned either way, but is used only when the rule fails.
    return {sessionsCount > general.AppStartCountToShowAd, "AppStartCountToShowAd"};
  }
  return {true, ""};
}

Advertiser::RuleVerdict Advertiser::LevelRule(int levelNumber, const std::string& mode) const {
  const auto& general = configs_->General;
  if (mode == "Sort") return {levelNumber >= general.SortLevelToShowAd, "SortLevelToShowAd"};
  if (mode == "TimeAttack") return {levelNumber >= general.TimeAttackLevelToShowAd, "TimeAttackLevelToShowAd"};
  if (mode == "Challenges") return {levelNumber >= general.ChallengesLevelToShowAd, "ChallengesLevelToShowAd"};
  // Any mode not named above, including an empty one, is held to the Shapes threshold.
  return {levelNumber >= general.ShapesLevelToShowAd, "ShapesLevelToShowAd"};
}

std::string Advertiser::RefusalOfInterstitial(const std::shared_ptr<IAdMediator>& mediator,
                                              const std::string& placement, int levelNumber, const std::string& mode,
                                              int sessionsCount) {
  // The first failing check supplies the reason, so the order decides what analytics sees: an ad
  // that is both capped and not ready is reported as "Cooldown". An empty string means the show
  // may go ahead.
  if (!Initialised(mediator)) return "Mediation_not_initialized";
  if (AdsRemoved()) return "No_Ads_Bought";
  if (!configs_->General.InterstitialsEnabled) return "RC_Reason_InterstitialsEnabled";
  if (const auto rule = PlacementRule(placement, sessionsCount); !rule.passes) return "RC_Reason_" + rule.key;
  if (const auto rule = LevelRule(levelNumber, mode); !rule.passes) return "RC_Reason_" + rule.key;
  if (capping_->IsCapped(placement, AdType::Interstitial)) {
    // A side effect of asking: this signal goes out only when the checks above have passed, so
    // call this method once per request.
    signals_->Fire(InterstitialAdOnCooldown{placement});
    return "Cooldown";
  }
  if (!IsInterstitialAdReady()) return "Ad_not_ready";
  if (fullScreenShowing_) return AlreadyShowingReason;
  return "";
}

// Takes its arguments by value because the coroutine may still be suspended when the caller's own
// objects are gone. The adapter must not be null, as its name is read at once.
engine::Task<ShownAdResult> Advertiser::RunFullScreen(std::shared_ptr<IAdMediator> mediator, AdType type,
                                                      std::string placement) {
  // Set before the first suspension, so a request arriving while the ad is on screen finds it and
  // is refused.
  fullScreenShowing_ = true;
  sounds_->Mute();
  // Prepared in advance so that a show that throws still has an answer, NULL with the adapter's
  // name.
  ShownAdResult result = Refused(mediator->Name());
  try {
    engine::Task<ShownAdResult> show = type == AdType::Rewarded  ? mediator->ShowRewardedAd(placement)
                                       : type == AdType::AppOpen ? mediator->ShowAppOpenAd(placement)
                                                                 : mediator->ShowInterstitialAd(placement);
    result = co_await show;
  } catch (const std::exception& error) {
    // Handling the error here lets control reach the lines below, which bring the sound back and
    // clear the flag for the next ad.
    engine::Log::Error("Ad show failed in " + mediator->Name() + ": " + error.what());
  }
  sounds_->Unmute();
  fullScreenShowing_ = false;
  co_return result;
}

template <class Record>
engine::Task<ShownAdResult> Advertiser::ShowAndRecord(std::shared_ptr<IAdMediator> mediator, AdType type,
                                                      std::string placement, std::string refusal, Record watched) {
  // On this path the adapter may be null, which LoadedInfo and NameOf both accept. The record
  // carries the reason as its result, plus details of the ad that was loaded, and no duration is
  // set.
  if (!refusal.empty()) {
    watched.Result = refusal;
    FillAdFields(watched, LoadedInfo(mediator, type));
    signals_->Fire(watched);
    co_return Refused(NameOf(mediator));
  }
  // Taken before the show so that ADDuration covers the whole wait for the adapter, not just
  // playback.
  const UtcTime start = clock_->UtcNow();
  engine::Task<ShownAdResult> show = RunFullScreen(mediator, type, placement);
  const ShownAdResult result = co_await show;
  // Only a fully watched ad arms the capping and enters the history; a failed display costs the
  // player no cooldown. Both updates happen before the record is fired.
  if (result.AdResult == AdResult::Watched) {
    capping_->SetDefaultCapping(type, placement);
    history_->RegisterAdWatch(placement, AdResult::Watched, type);
  }
  watched.Result = engine::EnumToName(result.AdResult);
  FillAdFields(watched, result.AdInfo);
  watched.ADDuration = static_cast<float>(SecondsSince(start));
  signals_->Fire(watched);
  co_return result;
}

engine::Task<ShownAdResult> Advertiser::ShowInterstitialAd(std::string placement, int levelNumber, std::string mode,
                                                           int sessionsCount) {
  const auto mediator = mediators_->GetMediator(AdType::Interstitial);
  const bool available =
      Initialised(mediator) && configs_->General.InterstitialsEnabled && IsInterstitialAdReady() && !AdsRemoved();
  // Both signals precede the refusal checks, so they count the opportunity whether or not an ad
  // follows.
  signals_->Fire(InterstitialAdRequested{placement, available});
  signals_->Fire(PotentialShowAd{AdType::Interstitial, levelNumber, mode, placement});

  // Only what is known up front is filled in here; ShowAndRecord works on its own copy and adds
  // the result, ad details and duration.
  InterstitialAdWatched watched;
  watched.Placement = placement;
  watched.ADProvider = NameOf(mediator);
  watched.Mode = mode;
  watched.Level = levelNumber;
  const std::string reason = RefusalOfInterstitial(mediator, placement, levelNumber, mode, sessionsCount);
  engine::Task<ShownAdResult> recorded = ShowAndRecord(mediator, AdType::Interstitial, placement, reason, watched);
  const ShownAdResult result = co_await recorded;
  // An empty reason means the adapter passed the Initialised check, so it can be dereferenced
  // here.
  if (reason.empty()) engine::Log::Info("interstitial ad watched: " + mediator->Name());
  co_return result;
}

engine::Task<ShownAdResult> Advertiser::ShowRewardedAd(std::string placement) {
  // A rewarded request has no level or mode, so -1 and an empty string are sent in their place.
  signals_->Fire(PotentialShowAd{AdType::Rewarded, -1, "", placement});
  const auto mediator = mediators_->GetMediator(AdType::Rewarded);
  RewardedAdWatched watched;
  watched.Placement = placement;
  watched.ADProvider = NameOf(mediator);
  watched.IsAdsRemoved = AdsRemoved();
  // Neither the no-ads state nor the capping blocks a rewarded ad; the former is only noted in the
  // record. The adapter is checked first, so a missing one is not reported as "Not_ready".
  const std::string reason = !Initialised(mediator) ? "Mediation_not_initialized"
                             : !IsRewardedAdReady() ? "Not_ready"
                             : fullScreenShowing_   ? AlreadyShowingReason
                                                    : "";
  engine::Task<ShownAdResult> recorded = ShowAndRecord(mediator, AdType::Rewarded, placement, reason, watched);
  const ShownAdResult result = co_await recorded;
  co_return result;
}

engine::Task<ShownAdResult> Advertiser::ShowAppOpenAd(std::string placement, bool useInterstitial) {
  // With useInterstitial an interstitial stands in for the app-open ad and comes from the adapter
  // for that type.
  const auto mediator = useInterstitial ? mediators_->GetMediator(AdType::Interstitial) : Default();
  if (useInterstitial) {
    const bool available =
        Initialised(mediator) && configs_->General.InterstitialsEnabled && IsInterstitialAdReady() && !AdsRemoved();
    signals_->Fire(InterstitialAdRequested{placement, available});
    // The placement, level and capping rules of a normal interstitial are not applied on this
    // path.
    if (!Initialised(mediator) || !IsInterstitialAdReady() || AdsRemoved() || fullScreenShowing_) {
      co_return Refused("");
    }
  } else if (!Initialised(mediator) || !IsAppOpenAdReady() || fullScreenShowing_) {
    co_return Refused(NameOf(mediator));
  }
  engine::Task<ShownAdResult> show =
      RunFullScreen(mediator, useInterstitial ? AdType::Interstitial : AdType::AppOpen, placement);
  const ShownAdResult result = co_await show;
  // Fired after every show, whatever its result, but not for the refusals above. The adapter is
  // known to be non-null by now.
  signals_->Fire(AppOpenAdWatched{placement, result.AdResult, mediator->Name()});
  co_return result;
}

}  // namespace Corvath::Ads
