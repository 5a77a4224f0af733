/*
 * Drives one ad network for interstitial, rewarded, app-open, banner and MREC ads and reports the
 * outcome as signals and tasks. Initialize subscribes once and starts the network; its notice runs
 * OnSdkInitialized, which installs the listeners and starts the first loads. After that the
 * network's callbacks do the work: they update loaded_, fire signals, complete the pending show
 * and request the next ad. Interstitial, rewarded and app-open shows share one pendingShow_, so a
 * new show ends an unfinished one. Banner and MREC are views that are created once and then shown
 * or hidden.
 */
#include "ads/AppLovinMax/AppLovinMaxAdMediator.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <sstream>
#include <stdexcept>

#include "engine/async/AsyncRuntime.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ui/Screen.h"

namespace Corvath::Ads {

namespace {

using platform::ads::AdDetails;
using platform::ads::AdError;
using platform::ads::AdEvents;
using platform::ads::AdFormat;

const std::string Tag = "[CorvathCustomAds] AppLovinMax SDK";

// Converts by number, so AdType and AdFormat must keep their enumerators in the same order with
// the same values. Adding or moving one in a single enum would send requests to the wrong format.
AdFormat ToFormat(AdType type) { return static_cast<AdFormat>(static_cast<int>(type)); }

std::string Bool(bool value) { return value ? "True" : "False"; }

// Fills the fields that the app-open signals have in common, so any Record passed here needs all
// of them. Message carries the ad unit id, as it does in the load failure record built by hand in
// SetUpAppOpen.
template <class Record>
Record AppOpenRecord(const AdDetails& ad) {
  Record record;
  record.Message = ad.unitId;
  record.AdFormat = ad.format;
  record.AdUnitId = ad.unitId;
  record.NetworkName = ad.networkName;
  record.Placement = ad.placement;
  record.AdType = "AppLovinAppOpen";
  return record;
}

}  // namespace

AdType AppLovinMaxAdMediator::ConvertFormat(const std::string& format) {
  // all_of is true for an empty range, so "" is refused here just like "  ". The unsigned char
  // parameter matters because isspace is undefined for negative char values.
  if (std::all_of(format.begin(), format.end(), [](unsigned char c) { return std::isspace(c); })) {
    throw std::invalid_argument("AdType string is empty");
  }
  // Matching ignores case: "App_Open" becomes "app_open" and gives AppOpen, while "native" matches
  // nothing and throws.
  const std::string lower = engine::ToLowerAscii(format);
  if (lower == "banner") return AdType::Banner;
  if (lower == "mrec") return AdType::Mrec;
  if (lower == "inter") return AdType::Interstitial;
  if (lower == "rewarded") return AdType::Rewarded;
  if (lower == "appopen" || lower == "app_open") return AdType::AppOpen;
  throw std::invalid_argument("Unknown AdType: " + format);
}

void AppLovinMaxAdMediator::Log(const std::string& text) const { engine::Log::Info(Tag + text); }

const std::string& AppLovinMaxAdMediator::UnitOf(AdType type) const {
  switch (type) {
    case AdType::Banner:
      return Settings().BannerAdUnitId();
    case AdType::Mrec:
      return Settings().MrecAdUnitId();
    case AdType::Interstitial:
      return Settings().InterstitialAdUnitId();
    case AdType::Rewarded:
      return Settings().RewardedAdUnitId();
    case AdType::AppOpen:
      return Settings().AppOpenAdUnitId();
  }
  // Reached only by a value outside the five enumerators, since each case above returns.
  return Settings().InterstitialAdUnitId();
}

void AppLovinMaxAdMediator::Initialize() {
  Log(": Initialize IsInitialized=" + Bool(IsInitialized()));
  // Readiness is the network's own state, so calls made before its notice arrives pass this check
  // and start the network again with the same key and user id.
  if (IsInitialized()) return;
  // Subscribes on the first call only. A second listener would run OnSdkInitialized twice and
  // register each ad listener twice.
  if (!subscribed_) {
    subscribed_ = true;
    // The network keeps this callback, so it holds a weak pointer: it does not prolong the
    // mediator's life and does nothing once the mediator is gone. weak_from_this works only when a
    // shared_ptr owns the object.
    network_->AddInitializedListener([weak = weak_from_this()](const platform::ads::SdkConfiguration&) {
      if (auto self = weak.lock()) self->OnSdkInitialized();
    });
  }
  // The key and the user id are handed over before Initialize so that the start can use them.
  network_->SetSdkKey(Settings().SdkKey());
  network_->SetUserId(deviceId_->Value());
  network_->Initialize();
}

void AppLovinMaxAdMediator::OnSdkInitialized() {
  network_->SetMuted(true);
  // The bidding partner is started before the SetUp calls below, because these may request bids
  // from it.
  network_->InitializeBiddingPartner(Settings().AmazonAppKey());
  Log(": Amazon is initialized.");
  SetUpFullScreen(AdType::Interstitial, Settings().AmazonInterstitialAdUnitId());
  SetUpFullScreen(AdType::Rewarded, Settings().AmazonRewardedAdUnitId());
  SetUpView(AdType::Banner);
  SetUpView(AdType::Mrec);
  SetUpAppOpen();
  // Iterates over a copy, so a listener may add another one without invalidating the loop. The
  // added one is not called in this pass.
  const auto listeners = initialized_;
  for (const auto& listener : listeners) listener();
  Log(" initialized.");
}

AdInfo AppLovinMaxAdMediator::InfoOf(const AdDetails& ad, std::string errorCode) const {
  // A missing revenue counts as 0. The error code stays empty unless the caller passes one, which
  // the display failure handlers do.
  return {Name(), ad.revenue.value_or(0), ad.creativeId, ad.unitId, ad.networkName, std::move(errorCode)};
}

// Asks the network for the current readiness instead of deducing it from the event, so the same
// call serves loads, failures, shows and closes. Other ad types fire nothing.
void AppLovinMaxAdMediator::Availability(AdType type) {
  if (type == AdType::Interstitial) signals_->Fire(InterstitialAdAvailabilityChanged{IsInterstitialAdReady()});
  if (type == AdType::Rewarded) signals_->Fire(RewardedAdAvailabilityChanged{IsRewardedAdReady()});
}

void AppLovinMaxAdMediator::FireRevenue(AdType type, const AdDetails& ad) {
  // ConvertFormat throws on a format text it does not know. The revenue signal is then dropped and
  // logged, and the exception does not escape into the network's callback.
  try {
    AdRevenueInfo info{Name(),       ad.unitId,     ConvertFormat(ad.format), ad.networkName, ad.networkPlacement,
                       ad.placement, ad.creativeId, ad.revenue.value_or(0),   "USD",          network_->CountryCode()};
    signals_->Fire(AdRevenueReceived{type, info});
  } catch (const std::invalid_argument& error) {
    engine::Log::Error(Tag + ": " + error.what());
  }
}

void AppLovinMaxAdMediator::FireClick(AdType type, const AdDetails& ad) {
  // Without a recorded show there is nothing to measure from, so the click is not reported. The
  // time counts from the latest show of this type: a banner shown at 10 s and clicked at 12 s
  // gives 2.
  const auto shown = adsShowElapsedTime_.find(type);
  if (shown == adsShowElapsedTime_.end()) return;
  const float seconds = std::chrono::duration<float>(clock_->UtcNow() - shown->second).count();
  signals_->Fire(
      AdClicked{ad.placement, ad.networkName, Name(), ad.revenue.value_or(0), ad.creativeId, ad.unitId, type, seconds});
}

// Serves the three full-screen types; views get their ads through CreateView and the automatic
// refresh instead.
void AppLovinMaxAdMediator::Load(AdType type) {
  network_->LoadAd(ToFormat(type), UnitOf(type));
  if (type == AdType::Interstitial) Log(": Interstitial LoadInterstitialAd.");
  if (type == AdType::Rewarded) Log(": Rewarded LoadRewardedAd.");
  if (type == AdType::AppOpen) Log(": AppOpen LoadAppOpenAd.");
}

// Waits AD_LOAD_DELAY and then loads once. The next failure calls this again, so retries go on at
// that pace without a limit until a load succeeds. A current AsyncRuntime is required at the time
// of the call.
void AppLovinMaxAdMediator::LoadLater(AdType type) {
  auto& runtime = engine::AsyncRuntime::RequireCurrent();
  engine::ContinueAfter(runtime, AD_LOAD_DELAY, &runtime.Dispatcher(), [weak = weak_from_this(), type] {
    if (auto self = weak.lock()) self->Load(type);
  });
}

// Registers one set of handlers for interstitial or rewarded ads and starts the first load. With a
// partner slot that load waits for the bid's answer; without one it starts at once.
void AppLovinMaxAdMediator::SetUpFullScreen(AdType type, const std::string& partnerSlot) {
  const std::string name = type == AdType::Interstitial ? "Interstitial" : "Rewarded";
  AdEvents events;
  // loaded_ is written before the availability signal, so a subscriber that reads LoadedAdsInfo
  // sees the new ad.
  events.loaded = [this, type](const AdDetails& ad) {
    loaded_[type] = InfoOf(ad);
    Availability(type);
  };
  events.loadFailed = [this, type](const std::string& unitId, const AdError& error) {
    // A failed load has no ad details, so the entry keeps only the unit id and the error code,
    // with revenue 0. It replaces the entry of the previous ad.
    loaded_[type] = {Name(), 0, "", unitId, "", error.codeName};
    Availability(type);
    LoadLater(type);
  };
  events.displayed = [this, type](const AdDetails& ad) {
    try {
      signals_->Fire(
          AdDisplayed{{Name(), ad.unitId, ConvertFormat(ad.format), ad.networkName, ad.networkPlacement, ad.placement,
                       ad.creativeId, ad.revenue.value_or(0), "USD", network_->CountryCode()}});
    } catch (const std::invalid_argument& error) {
      engine::Log::Error(Tag + ": " + error.what());
      // An unknown format ends the handler here, so no availability signal follows a display that
      // could not be reported.
      return;
    }
    Availability(type);
  };
  events.displayFailed = [this, type](const AdDetails& ad, const AdError& error) {
    // The waiting caller gets its result first, and only then is a replacement requested. This
    // load is immediate; the delay applies to failed loads.
    SetAdResult(AdResult::DisplayFailed, InfoOf(ad, error.codeName));
    Availability(type);
    Load(type);
    Log(type == AdType::Interstitial ? ": Interstitial OnInterstitialAdDisplayFailedEvent. "
                                     : ": OnRewardedAdDisplayFailedEvent. ");
    engine::Log::Info("Error = " + error.message + ", code = " + error.codeName + ".");
  };
  events.clicked = [this, type](const AdDetails& ad) { FireClick(type, ad); };
  events.revenuePaid = [this, type](const AdDetails& ad) { FireRevenue(type, ad); };
  events.hidden = [this, type](const AdDetails& ad) {
    // ResultOfClose depends on whether RewardReceived was called during this show, so a rewarded
    // ad counts as watched only if its reward notice came before the close.
    SetAdResult(pendingShow_.ResultOfClose(), InfoOf(ad));
    Availability(type);
    Load(type);
  };
  events.rewardReceived = [this](const AdDetails&) {
    pendingShow_.RewardReceived();
    Log(": Rewarded OnRewardedAdReceivedRewardEvent.");
  };
  // The listener is added before any load is requested, so the first outcome cannot be missed.
  network_->AddAdListener(ToFormat(type), std::move(events));

  if (partnerSlot.empty()) {
    Load(type);
    return;
  }
  // One pre-bid, before the first load.
  network_->RequestBid(partnerSlot, 320, 480, true,
                       [weak = weak_from_this(), type, name](const platform::ads::IPrimaryAdNetwork::BidResult& bid) {
                         auto self = weak.lock();
                         if (!self) return;
                         const std::string& unit = self->UnitOf(type);
                         if (bid.succeeded) {
                           // The bid's answer is attached to the ad unit before Load so that the
                           // request can carry it. A failed bid attaches its error under another
                           // key and still loads, so bidding trouble does not stop ads.
                           self->network_->SetLocalExtraParameter(unit, "amazon_ad_response", bid.response);
                           self->Log(": Amazon " + name + " onSuccess.");
                         } else {
                           self->network_->SetLocalExtraParameter(unit, "amazon_ad_error", bid.errorMessage);
                           self->Log(": Amazon " + name + " onFailedWithError = " + bid.errorMessage + ".");
                         }
                         self->Load(type);
                       });
}

void AppLovinMaxAdMediator::SetUpAppOpen() {
  // With no unit id there is neither listener nor load. IsAppOpenAdReady checks the same
  // condition, so a show then ends as NotAvailable.
  if (UnitOf(AdType::AppOpen).empty()) return;
  AdEvents events;
  events.loaded = [this](const AdDetails& ad) {
    loaded_[AdType::AppOpen] = InfoOf(ad);
    signals_->Fire(AppOpenRecord<AppOpenAdLoaded>(ad));
  };
  events.loadFailed = [this](const std::string& unitId, const AdError& error) {
    loaded_[AdType::AppOpen] = {Name(), 0, "", unitId, "", error.codeName};
    // Filled by hand because a load failure comes with a unit id and an error, not with the
    // AdDetails that AppOpenRecord needs.
    AppOpenAdLoadFailed failed;
    failed.Message = unitId;
    failed.AdLoadFailureInfo = error.message;
    failed.ErrorCode = error.codeName;
    failed.AdType = "AppLovinAppOpen";
    failed.MediatedNetworkErrorCode = error.mediatedNetworkErrorCode;
    signals_->Fire(failed);
    LoadLater(AdType::AppOpen);
    Log(": AppOpen OnAppOpenAdLoadFailedEvent. " + error.message + ", code = " + error.codeName);
  };
  events.displayed = [this](const AdDetails& ad) { signals_->Fire(AppOpenRecord<AppOpenAdDisplayed>(ad)); };
  events.displayFailed = [this](const AdDetails& ad, const AdError& error) {
    signals_->Fire(AppOpenRecord<AppOpenDisplayFailed>(ad));
    SetAdResult(AdResult::DisplayFailed, InfoOf(ad, error.codeName));
    Load(AdType::AppOpen);
  };
  events.clicked = [this](const AdDetails& ad) {
    FireClick(AdType::AppOpen, ad);
    signals_->Fire(AppOpenRecord<AppOpenAdClicked>(ad));
  };
  events.revenuePaid = [this](const AdDetails& ad) { FireRevenue(AdType::AppOpen, ad); };
  events.hidden = [this](const AdDetails& ad) {
    signals_->Fire(AppOpenRecord<AppOpenAdHidden>(ad));
    // App-open ads have no reward to wait for, so a close counts as Watched without asking
    // ResultOfClose. The hidden signal goes out before the task completes.
    SetAdResult(AdResult::Watched, InfoOf(ad));
    Load(AdType::AppOpen);
  };
  network_->AddAdListener(AdFormat::AppOpen, std::move(events));
  Load(AdType::AppOpen);
  Log(": AppOpen Initialized.");
}

bool AppLovinMaxAdMediator::IsInterstitialAdReady() {
  // The network is asked about the unit only after it has reported itself initialized.
  return IsInitialized() && network_->IsAdReady(UnitOf(AdType::Interstitial));
}

bool AppLovinMaxAdMediator::IsRewardedAdReady() {
  return IsInitialized() && network_->IsAdReady(UnitOf(AdType::Rewarded));
}

bool AppLovinMaxAdMediator::IsAppOpenAdReady() {
  return IsInitialized() && !UnitOf(AdType::AppOpen).empty() && network_->IsAdReady(UnitOf(AdType::AppOpen));
}

engine::Task<ShownAdResult> AppLovinMaxAdMediator::ShowInterstitialAd(std::string placement) {
  return Show(AdType::Interstitial, "ShowInterstitial", std::move(placement));
}

engine::Task<ShownAdResult> AppLovinMaxAdMediator::ShowRewardedAd(std::string placement) {
  return Show(AdType::Rewarded, "ShowRewardedAd", std::move(placement));
}

engine::Task<ShownAdResult> AppLovinMaxAdMediator::ShowAppOpenAd(std::string placement) {
  return Show(AdType::AppOpen, "ShowAppOpenAd", std::move(placement));
}

// Shared path of the three full-screen shows. The task is created first, then completed by
// SetAdResult: here when no ad is ready, otherwise from the displayFailed or hidden handler.
engine::Task<ShownAdResult> AppLovinMaxAdMediator::Show(AdType type, const std::string& method, std::string placement) {
  // Begin comes before the readiness check, so an earlier unfinished show is ended even when the
  // new one turns out to be unavailable. The callback logs that case.
  engine::Task<ShownAdResult> task = pendingShow_.Begin(Name(), type, [this, &method] {
    Log(": " + method + " adTaskCompletionSource is not completed or cancelled.");
    Log(": SetAdResult = NULL.");
  });
  const bool ready = type == AdType::Interstitial ? IsInterstitialAdReady()
                     : type == AdType::Rewarded   ? IsRewardedAdReady()
                                                  : IsAppOpenAdReady();
  if (!ready) {
    SetAdResult(AdResult::NotAvailable, AdInfo::Empty(Name()));
    return task;
  }
  // The time and the task are in place before ShowAd, because the network may answer within that
  // call, for example by refusing a second ad over the one on screen.
  adsShowElapsedTime_[type] = clock_->UtcNow();
  network_->ShowAd(ToFormat(type), UnitOf(type), placement);
  return task;
}

void AppLovinMaxAdMediator::SetAdResult(AdResult result, AdInfo info) {
  pendingShow_.Complete(result, std::move(info));
  Log(": SetAdResult = " + engine::EnumToName(result) + ".");
}

// Prepares a banner or an MREC. The view is created at once when no partner slot is configured,
// otherwise after the bid has answered, whether it succeeded or not.
void AppLovinMaxAdMediator::SetUpView(AdType type) {
  const bool banner = type == AdType::Banner;
  AdEvents events;
  events.loaded = [this, type, banner](const AdDetails& ad) {
    loaded_[type] = InfoOf(ad);
    Log(std::string(banner ? ": OnBannerAdLoadedEvent = " : ": OnMrecAdLoadedEvent = ") + ad.networkName + " .");
  };
  events.loadFailed = [this, type](const std::string& unitId, const AdError& error) {
    loaded_[type] = {Name(), 0, "", unitId, "", error.codeName};  // the automatic refresh loads again
  };
  events.clicked = [this, type](const AdDetails& ad) { FireClick(type, ad); };
  events.revenuePaid = [this, type](const AdDetails& ad) { FireRevenue(type, ad); };
  network_->AddAdListener(ToFormat(type), std::move(events));

  // Kept as a separate callable because it runs either directly or from the bid callback, so it
  // also locks its own weak pointer.
  const auto create = [weak = weak_from_this(), type, banner] {
    auto self = weak.lock();
    if (!self) return;
    const std::string& unit = self->UnitOf(type);
    self->network_->CreateView(ToFormat(type), unit);
    // The banner gets a fully transparent background. The MREC is hidden straight after creation
    // and waits for ShowMrec.
    if (banner) {
      self->network_->SetViewBackgroundColor(unit, 0, 0, 0, 0);
    } else {
      self->network_->HideView(unit);
    }
  };
  const std::string& slot = banner ? Settings().AmazonBannerAdUnitId() : Settings().AmazonMrecAdUnitId();
  if (slot.empty()) {
    create();
    return;
  }
  if (!banner) Log(": amazonMRecAdUnitId is filled");
  const bool tablet = network_->IsTablet();
  // Bid sizes in width by height: banner 728 x 90 on tablets and 320 x 50 on phones, MREC 300 x
  // 250 on both.
  const int width = banner ? (tablet ? 728 : 320) : 300;
  const int height = banner ? (tablet ? 90 : 50) : 250;
  // For banners the banner slot decides only whether to bid at all; the request itself names the
  // leader slot on phones and tablets alike.
  const std::string& bidSlot = banner ? Settings().AmazonLeaderAdUnitId() : slot;
  network_->RequestBid(bidSlot, width, height, false,
                       [weak = weak_from_this(), type, create](const platform::ads::IPrimaryAdNetwork::BidResult& bid) {
                         auto self = weak.lock();
                         if (!self) return;
                         const std::string& unit = self->UnitOf(type);
                         if (bid.succeeded) {
                           self->network_->SetLocalExtraParameter(unit, "amazon_ad_response", bid.response);
                         } else {
                           self->network_->SetLocalExtraParameter(unit, "amazon_ad_error", bid.errorMessage);
                         }
                         create();
                       });
}

void AppLovinMaxAdMediator::ShowBanner(const std::string& placement) {
  const std::string& unit = UnitOf(AdType::Banner);
  // Undoes the StopViewAutoRefresh of HideBanner, without which a banner shown again would stay on
  // its old ad. The placement is set before the view appears.
  network_->StartViewAutoRefresh(unit);
  network_->SetViewPlacement(unit, placement);
  network_->ShowView(unit);
  // Each show overwrites the time, so clicks are measured from the latest one.
  adsShowElapsedTime_[AdType::Banner] = clock_->UtcNow();
  Log(": ShowBanner.");
}

void AppLovinMaxAdMediator::HideBanner() {
  const std::string& unit = UnitOf(AdType::Banner);
  network_->StopViewAutoRefresh(unit);
  network_->HideView(unit);
  Log(": HideBanner.");
}

AdRect AppLovinMaxAdMediator::GetBannerRect() {
  const auto rect = network_->ViewLayout(UnitOf(AdType::Banner));
  return {rect.x, rect.y, rect.width, rect.height};
}

void AppLovinMaxAdMediator::ShowMrec(const std::string& placement) {
  const std::string& unit = UnitOf(AdType::Mrec);
  network_->StartViewAutoRefresh(unit);
  network_->SetViewPlacement(unit, placement);
  network_->ShowView(unit);
  adsShowElapsedTime_[AdType::Mrec] = clock_->UtcNow();
}

// Positions are in dp while the arguments are in pixels, hence the division by the density. With
// density 2.625, a safe width of 1080 and a bottom edge at 1800, x is (411.4 - 300) / 2 = 55.7 and
// y is 685.7 - 250 = 435.7.
void AppLovinMaxAdMediator::SetupMrec(float bottomEdgePxPosition) {
  const float density = network_->ScreenDensity();
  const float safeWidth = engine::Screen::SafeArea().width;
  const float x = (safeWidth / density - MrecWidthDp) * 0.5f;
  const float y = bottomEdgePxPosition / density - MrecHeightDp;
  std::ostringstream line;
  line << "[Advertisement MREC] x=" << x << " y=" << y << " safeAreaWidth=" << safeWidth / density
       << " density=" << density << " MrecSizeDp =/9" << MrecWidthDp << "," << MrecHeightDp
       << "/0 bottomEdgePxPosition: " << bottomEdgePxPosition;
  engine::Log::Info(line.str());
  network_->UpdateViewPosition(UnitOf(AdType::Mrec), x, y);
}

void AppLovinMaxAdMediator::HideMrec() {
  const std::string& unit = UnitOf(AdType::Mrec);
  network_->StopViewAutoRefresh(unit);
  network_->HideView(unit);
}

AdRect AppLovinMaxAdMediator::GetMrecRect() {
  const auto rect = network_->ViewLayout(UnitOf(AdType::Mrec));
  return {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace Corvath::Ads
