/*
 * Turns each app-open ad signal into one analytics event. Five of the signals share the fields of
 * AppOpenAdRecord and go through Follow to ReportAd; a load failure carries other fields and has
 * its own path to ReportLoadFailure. Both reporters ask GetPlacementAndLevel while the signal is
 * being handled, so an event tells where the player is at that moment, not where the ad was
 * requested.
 */
#include "game/Analytics/AppOpenAnalytics.h"

#include "game/Shared/GameMode.h"
#include "game/Shared/Views/Windows/HomeWindow.h"

namespace Game {

using Corvath::Analytics::Parameters;

AppOpenAnalytics::AppOpenAnalytics(std::shared_ptr<Corvath::Analytics::IAnalytics> analytics,
                                   std::shared_ptr<engine::SignalBus> signalBus,
                                   std::shared_ptr<Corvath::Ui::UiBuilder> windows,
                                   std::shared_ptr<IChallengesLevelProvider> challenges,
                                   std::shared_ptr<ITimeAttackLevelProvider> timeAttack,
                                   std::shared_ptr<ILevelProvider> levels)
    : AnalyticEventsRouter(std::move(analytics)),
      signalBus_(std::move(signalBus)),
      windows_(std::move(windows)),
      challenges_(std::move(challenges)),
      timeAttack_(std::move(timeAttack)),
      levels_(std::move(levels)) {}

void AppOpenAnalytics::Subscribe() {
  Follow<Corvath::Ads::AppOpenDisplayFailed>("AppOpenDisplayFailed");
  Follow<Corvath::Ads::AppOpenAdHidden>("AppOpenAdHidden");
  Follow<Corvath::Ads::AppOpenAdLoaded>("AppOpenAdLoaded");
  Follow<Corvath::Ads::AppOpenAdDisplayed>("AppOpenAdDisplayed");
  Follow<Corvath::Ads::AppOpenAdClicked>("AppOpenAdClicked");
  subscriptions_.push_back(signalBus_->Subscribe<Corvath::Ads::AppOpenAdLoadFailed>(
      [this](const Corvath::Ads::AppOpenAdLoadFailed& failure) { ReportLoadFailure(failure); }));
}

// Only the pointer to the name is captured, so eventName must outlive the subscription; the string
// literals passed by Subscribe do. The handler also holds a bare `this` and must not run once the
// router is gone.
template <class TSignal>
void AppOpenAnalytics::Follow(const char* eventName) {
  subscriptions_.push_back(
      signalBus_->Subscribe<TSignal>([this, eventName](const TSignal& ad) { ReportAd(eventName, ad); }));
}

std::pair<std::string, std::int32_t> AppOpenAnalytics::GetPlacementAndLevel() const {
  // The home page is asked first and wins even while a challenge is active or a level is still
  // loaded beneath it.
  if (HomeWindow::IsShown(*windows_)) return {"Home", -1};
  if (challenges_->Active()) {
    const std::optional<ChallengeLevelInfo> challenge = challenges_->CurrentChallenge();
    // A time attack is recognised by a flag on the current challenge, but its number comes from
    // its own provider: with LevelNumber 9 and a time-attack level of 3, the event says 3.
    if (challenge && challenge->IsTimeAttack) return {"TimeAttackLevel", timeAttack_->CurrentLevel()};
    // Before any challenge was started there is no number to give.
    return {"ChallengesLevel", challenge ? challenge->LevelNumber : 0};
  }
  // The mode's name forms the placement, so Sort at level 7 gives "SortLevel" and 7.
  return {ToString(levels_->CurrentMode()) + "Level", levels_->CurrentLevelNumber()};
}

void AppOpenAnalytics::ReportAd(const char* eventName, const Corvath::Ads::AppOpenAdRecord& ad) {
  auto [placement, level] = GetPlacementAndLevel();
  // Two placements are sent: "placement" is where the player was, and the ad's own Placement goes
  // under "adProviderPlacement".
  Analytics().TrackGameEventWithTag(Corvath::Analytics::kServiceTag, eventName,
                                    Parameters::Value()
                                        .Add("placement", std::move(placement))
                                        .Add("level", level)
                                        .Add("adType", ad.AdType)
                                        .Add("adFormat", ad.AdFormat)
                                        .Add("adUnitId", ad.AdUnitId)
                                        .Add("networkName", ad.NetworkName)
                                        .Add("adProviderPlacement", ad.Placement)
                                        .Build());
}

void AppOpenAnalytics::ReportLoadFailure(const Corvath::Ads::AppOpenAdLoadFailed& failure) {
  auto [placement, level] = GetPlacementAndLevel();
  // There is no ad record to describe here, so the error fields take the place of format, unit and
  // network. The braces around the network's code make it an int32 parameter and refuse a
  // narrowing conversion at compile time.
  Analytics().TrackGameEventWithTag(Corvath::Analytics::kServiceTag, "AppOpenAdLoadFailed",
                                    Parameters::Value()
                                        .Add("placement", std::move(placement))
                                        .Add("level", level)
                                        .Add("adType", failure.AdType)
                                        .Add("adLoadFailureInfo", failure.AdLoadFailureInfo)
                                        .Add("errorCode", failure.ErrorCode)
                                        .Add("mediatedNetworkErrorCode", std::int32_t{failure.MediatedNetworkErrorCode})
                                        .Build());
}

}  // namespace Game
