/*
 * Drives a second ad network that serves interstitial and rewarded ads. Initialize subscribes once
 * and starts the network; on success OnInitialized creates one ad object per type through SetUp,
 * which attaches the handlers and starts the first load. Those handlers record the load outcome,
 * fire signals, complete the pending show and load the next ad. Revenue arrives separately,
 * through a listener for the whole network, and falls back on what the load handlers recorded.
 */
#include "ads/LevelPlay/LevelPlayAdMediator.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

#include "engine/async/AsyncRuntime.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace Corvath::Ads {

namespace {

using platform::ads::AdDetails;
using platform::ads::AdError;

const std::string Tag = "[CorvathCustomAds] LevelPlay";

void Log(const std::string& text) { engine::Log::Info(Tag + text); }

// Knows two names only: everything except Interstitial is called Rewarded.
std::string FormatName(AdType type) { return type == AdType::Interstitial ? "Interstitial" : "Rewarded"; }

}  // namespace

// Blank or empty text throws, but any other unknown text counts as Interstitial, so callers cannot
// rely on an exception to detect a new format.
AdType LevelPlayAdMediator::ConvertFormat(const std::string& format) {
  if (std::all_of(format.begin(), format.end(), [](unsigned char c) { return std::isspace(c); })) {
    throw std::invalid_argument("AdType string is empty");
  }
  const std::string lower = engine::ToLowerAscii(format);
  if (lower == "banner") return AdType::Banner;
  if (lower == "mrec") return AdType::Mrec;
  if (lower == "rewarded_video") return AdType::Rewarded;
  if (lower == "appopen" || lower == "app_open") return AdType::AppOpen;
  return AdType::Interstitial;
}

// Always throws, which is why a caller with a return type, such as ShowAppOpenAd, needs no return
// statement.
void LevelPlayAdMediator::NotSupported() {
  throw std::logic_error("LevelPlay serves interstitial and rewarded ads only");
}

void LevelPlayAdMediator::Initialize() {
  Log(" try Initialize IsInitialized=" + std::string(isInitialized_ ? "True" : "False"));
  // The flag is raised at the end of setup, so a call made after a failed start gets through and
  // tries the network again.
  if (isInitialized_) return;
  // Subscriptions are made once, however often Initialize is called; doubled listeners would
  // report each impression twice.
  if (!subscribed_) {
    subscribed_ = true;
    std::weak_ptr<LevelPlayAdMediator> weak = weak_from_this();
    network_->AddImpressionDataListener([weak](const AdDetails& impression) {
      if (auto self = weak.lock()) self->OnImpression(impression);
    });
    network_->AddInitializationListeners(
        [weak] {
          if (auto self = weak.lock()) self->OnInitialized();
        },
        [weak](int code, const std::string& message) {
          auto self = weak.lock();
          if (!self) return;
          // A failed start sends the code as a signal and leaves isInitialized_ false. Nothing
          // here retries by itself.
          self->signals_->Fire(LevelPlayInitializationFailed{code});
          Log(" SDK not initialized. " + message);
        });
  }
  network_->Initialize(configs_->LevelPlaySettings.SdkKey(), deviceId_->Value());
}

void LevelPlayAdMediator::OnInitialized() {
  // Ignores a repeated success notice, which would otherwise replace both ad objects and call the
  // listeners again.
  if (isInitialized_) return;
  interstitialAd_ = SetUp(AdType::Interstitial, configs_->LevelPlaySettings.InterstitialAdUnitId());
  rewardedAd_ = SetUp(AdType::Rewarded, configs_->LevelPlaySettings.RewardedAdUnitId());
  // Raised after both ad objects are stored and before the listeners run, so a listener can
  // already show an ad. The loop uses a copy, so a listener may add another one.
  isInitialized_ = true;
  const auto listeners = initialized_;
  for (const auto& listener : listeners) listener();
  Log(" SDK initialized.");
}

// Any type other than Interstitial gets the rewarded ad. OnInitialized fills both pointers.
std::shared_ptr<platform::ads::ISecondaryAd> LevelPlayAdMediator::AdOf(AdType type) const {
  return type == AdType::Interstitial ? interstitialAd_ : rewardedAd_;
}

void LevelPlayAdMediator::Availability(AdType type) {
  if (type == AdType::Interstitial) signals_->Fire(InterstitialAdAvailabilityChanged{IsInterstitialAdReady()});
  if (type == AdType::Rewarded) signals_->Fire(RewardedAdAvailabilityChanged{IsRewardedAdReady()});
}

void LevelPlayAdMediator::LoadLater(AdType type) {
  auto& runtime = engine::AsyncRuntime::RequireCurrent();
  engine::ContinueAfter(runtime, AD_LOAD_DELAY, &runtime.Dispatcher(), [weak = weak_from_this(), type] {
    // The ad object is looked up when the delay ends, not when the load failed, and only if the
    // mediator still exists.
    if (auto self = weak.lock()) self->AdOf(type)->Load();
  });
}

// Prefers the reported value, even when it is 0, then the revenue recorded at the last load, then
// 0. With 0.02 recorded, a click without revenue reports 0.02. After a failed load the recorded
// value is 0.
double LevelPlayAdMediator::FallbackRevenue(AdType type, const std::optional<double>& reported) const {
  if (reported) return *reported;
  const auto found = loaded_.find(type);
  return found == loaded_.end() ? 0 : found->second.Revenue;
}

// Creates the ad for one type, attaches its handlers and requests the first load. Adding the
// listener before Load ensures that the first outcome is seen.
std::shared_ptr<platform::ads::ISecondaryAd> LevelPlayAdMediator::SetUp(AdType type, const std::string& unitId) {
  auto ad = network_->CreateAd(
      type == AdType::Interstitial ? platform::ads::AdFormat::Interstitial : platform::ads::AdFormat::Rewarded, unitId);
  platform::ads::AdEvents events;
  events.loaded = [this, type](const AdDetails& details) {
    loaded_[type] = {Name(), details.revenue.value_or(0), details.creativeId, details.unitId, details.networkName, ""};
    Availability(type);
    Log(" SDK: " + FormatName(type) +
        " OnAdLoadedEvent. revenue=" + (details.revenue ? std::to_string(*details.revenue) : std::string()));
  };
  events.loadFailed = [this, type](const std::string& unit, const AdError& error) {
    // This network's errors are kept as their numeric code in text form, and the entry replaces
    // that of the previous ad.
    loaded_[type] = {Name(), 0, "", unit, "", std::to_string(error.code)};
    Availability(type);
    LoadLater(type);
    Log(type == AdType::Interstitial ? " SDK: Interstitial OnAdLoadFailedEvent. " + error.message
                                     : " SDK: Rewarded OnAdLoadFailedEvent.");
  };
  events.displayed = [this, type](const AdDetails& details) {
    // An interstitial announces its availability before AdDisplayed and a rewarded ad after it. If
    // the format text is refused, only the rewarded announcement is skipped.
    if (type == AdType::Interstitial) Availability(type);
    try {
      signals_->Fire(
          AdDisplayed{{Name(), details.unitId, ConvertFormat(details.format), details.networkName, details.placement,
                       details.placement, details.creativeId, details.revenue.value_or(0), "USD", details.country}});
    } catch (const std::invalid_argument& error) {
      engine::Log::Error(Tag + ": " + error.what());
      return;
    }
    if (type == AdType::Rewarded) Availability(type);
  };
  events.displayFailed = [this, type](const AdDetails& details, const AdError& error) {
    // The caller's task ends first, then the next ad is requested without the delay that failed
    // loads get.
    SetAdResult(AdResult::DisplayFailed,
                {Name(), details.revenue.value_or(0), details.creativeId, details.unitId, details.networkName,
                 type == AdType::Rewarded ? std::to_string(error.code) : ""});
    Availability(type);
    AdOf(type)->Load();
    Log(type == AdType::Interstitial ? " SDK: Interstitial OnInterstitialAdDisplayFailedEvent. "
                                     : " SDK: OnRewardedAdDisplayFailedEvent. ");
    engine::Log::Info("Error = " + error.message + ", code = " + std::to_string(error.code) + ".");
  };
  events.clicked = [this, type](const AdDetails& details) {
    const auto shown = adsShowElapsedTime_.find(type);
    // A click without a recorded show has no starting time and is not reported.
    if (shown == adsShowElapsedTime_.end()) return;
    signals_->Fire(AdClicked{details.placement, details.networkName, Name(), FallbackRevenue(type, details.revenue),
                             details.creativeId, details.unitId, type,
                             std::chrono::duration<float>(clock_->UtcNow() - shown->second).count()});
  };
  events.hidden = [this, type](const AdDetails& details) {
    // The result depends on whether the reward notice came before this close. It must be read
    // before Complete ends the pending show.
    SetAdResult(pendingShow_.ResultOfClose(), {Name(), FallbackRevenue(type, details.revenue), details.creativeId,
                                               details.unitId, details.networkName, ""});
    Availability(type);
    AdOf(type)->Load();
  };
  events.rewardReceived = [this](const AdDetails&) {
    pendingShow_.RewardReceived();
    Log(" SDK: Rewarded OnAdRewardedEvent.");
  };
  ad->AddListener(std::move(events));
  ad->Load();
  Log(type == AdType::Interstitial ? " SDK: Interstitial LoadInterstitialAd." : " SDK: Rewarded LoadRewardedAd.");
  return ad;
}

// Impressions come from the network as a whole and not from one ad object, so the type has to be
// worked out from the format text.
void LevelPlayAdMediator::OnImpression(const AdDetails& impression) {
  try {
    const AdType type = ConvertFormat(impression.format);
    // An impression without a placement is credited to the last one passed to a show that found an
    // ad ready.
    const std::string placement = impression.placement.empty() ? lastPlacement_ : impression.placement;
    signals_->Fire(AdRevenueReceived{
        type,
        {Name(), impression.unitId, type, impression.networkName, placement, placement, impression.creativeId,
         FallbackRevenue(type, impression.revenue), "USD", impression.country}});
  } catch (const std::invalid_argument& error) {
    engine::Log::Error(Tag + ": " + error.what());
  }
}

engine::Task<ShownAdResult> LevelPlayAdMediator::ShowInterstitialAd(std::string placement) {
  return Show(AdType::Interstitial, "ShowInterstitial", std::move(placement));
}

engine::Task<ShownAdResult> LevelPlayAdMediator::ShowRewardedAd(std::string placement) {
  return Show(AdType::Rewarded, "ShowRewardedAd", std::move(placement));
}

engine::Task<ShownAdResult> LevelPlayAdMediator::ShowAppOpenAd(std::string) { NotSupported(); }

engine::Task<ShownAdResult> LevelPlayAdMediator::Show(AdType type, const std::string& method, std::string placement) {
  // Begin runs before the readiness check, so a new request ends an unfinished show even if no ad
  // is ready for the new one.
  engine::Task<ShownAdResult> task = pendingShow_.Begin(
      Name(), type, [&method] { Log(" SDK: " + method + " adTaskCompletionSource is not completed or cancelled."); });
  if (!Ready(AdOf(type))) {
    SetAdResult(AdResult::NotAvailable, AdInfo::Empty(Name()));
    return task;
  }
  // Placement and time are stored before Show, because impression and click handlers read them
  // once the ad is up.
  lastPlacement_ = placement;
  adsShowElapsedTime_[type] = clock_->UtcNow();
  AdOf(type)->Show(placement);
  return task;
}

void LevelPlayAdMediator::SetAdResult(AdResult result, AdInfo info) { pendingShow_.Complete(result, std::move(info)); }

}  // namespace Corvath::Ads
