/*
 * Answers for the first ad network out of its settings. Initialize waits the configured delay,
 * then CompleteInitialization marks the network ready and tells the listeners; until then the
 * geography is unknown and the consent flow reports an error. Ads and views are passed on to the
 * shared SimulatedAdUnits, with this network's names for formats and codes. Bids are recorded and
 * answered through the async runtime.
 */
#include "platform/ads/SimulatedPrimaryAdNetwork.h"

#include <algorithm>

#include "engine/async/AsyncRuntime.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"

namespace platform::ads {

namespace {

const engine::Logger log{"SimulatedAdNetwork"};

// There is no default case, so a compiler can warn when a new format lacks a text. The empty
// string covers values outside the enumeration.
std::string FormatText(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "BANNER";
    case AdFormat::Mrec:
      return "MREC";
    case AdFormat::Interstitial:
      return "INTER";
    case AdFormat::Rewarded:
      return "REWARDED";
    case AdFormat::AppOpen:
      return "APPOPEN";
  }
  return "";
}

}  // namespace

// The units take their own copy of the common AdNetworkSettings part; the geography, dialog state
// and consent answer stay here.
SimulatedPrimaryAdNetwork::SimulatedPrimaryAdNetwork(PrimaryAdNetworkSettings settings)
    : settings_(std::move(settings)),
      units_(std::make_shared<SimulatedAdUnits>(settings_, SimulatedAdUnits::Vocabulary{FormatText, ErrorCodeName})) {}

std::string SimulatedPrimaryAdNetwork::ErrorCodeName(int code) {
  switch (code) {
    case 204:
      return "NoFill";
    case 408:
      return "Timeout";
    // The constants keep these names in step with the codes SimulatedAdUnits reports by itself,
    // 409 and 423.
    case SimulatedAdUnits::NotReadyCode:
      return "AdNotReady";
    case SimulatedAdUnits::AlreadyShowingCode:
      return "AdAlreadyShowing";
    case 500:
      return "LoadFailed";
    case 501:
      return "DisplayFailed";
    default:
      return "Unspecified";
  }
}

void SimulatedPrimaryAdNetwork::Initialize() {
  if (started_) return;
  // Set before the failure check, so a configured failure is final: later calls return above and
  // initialized_ stays false.
  started_ = true;
  if (settings_.initializationFailureCode) {
    // The service gives no failure notice: it simply never becomes ready.
    log.Warning("Initialization fails: code " + std::to_string(*settings_.initializationFailureCode));
    return;
  }
  auto& runtime = engine::AsyncRuntime::RequireCurrent();
  engine::ContinueAfter(runtime, settings_.initializationDelaySeconds, &runtime.Dispatcher(),
                        [weak = weak_from_this()] {
                          if (auto self = weak.lock()) self->CompleteInitialization();
                        });
}

// Listeners are called once, when initialisation completes. One added after that is not called, so
// a late caller has to check IsInitialized.
IPrimaryAdNetwork::ListenerId SimulatedPrimaryAdNetwork::AddInitializedListener(InitializedListener listener) {
  listeners_.emplace_back(nextId_, std::move(listener));
  return nextId_++;
}

void SimulatedPrimaryAdNetwork::RemoveInitializedListener(ListenerId id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

ConsentFlowUserGeography SimulatedPrimaryAdNetwork::UserGeography() const {
  return initialized_ ? settings_.userGeography : ConsentFlowUserGeography::Unknown;
}

// Calls onDone before returning, with a message on failure and std::nullopt on success. The
// consent is stored first, so the callback already reads the new answer.
void SimulatedPrimaryAdNetwork::ShowConsentFlowForExistingUser(ConsentFlowCallback onDone) {
  if (!initialized_) {
    onDone("the ad network is not initialised");
    return;
  }
  hasUserConsent_ = settings_.consentFlowGrantsConsent;
  log.Info(std::string("Consent flow shown; consent ") + (hasUserConsent_ ? "given" : "refused"));
  onDone(std::nullopt);
}

// The interstitial format's country stands for the whole network.
std::string SimulatedPrimaryAdNetwork::CountryCode() const { return settings_.Format(AdFormat::Interstitial).country; }

void SimulatedPrimaryAdNetwork::ShowMediationDebugger() { log.Info("Mediation debugger opened"); }

AdListenerId SimulatedPrimaryAdNetwork::AddAdListener(AdFormat format, AdEvents events) {
  return units_->AddListener(format, std::move(events));
}

void SimulatedPrimaryAdNetwork::SetLocalExtraParameter(const std::string& unitId, const std::string& key,
                                                       const std::string& value) {
  extras_[unitId][key] = value;
}

void SimulatedPrimaryAdNetwork::ShowAd(AdFormat format, const std::string& unitId, const std::string& placement) {
  units_->Show(format, unitId, placement);
}

void SimulatedPrimaryAdNetwork::CreateView(AdFormat format, const std::string& unitId) {
  const bool banner = format == AdFormat::Banner;
  // Banners are 728 x 90 dp on a tablet and 320 x 50 on a phone; any other format gets 300 x 250.
  const float width = banner ? (settings_.tablet ? 728.0f : 320.0f) : 300.0f;
  const float height = banner ? (settings_.tablet ? 90.0f : 50.0f) : 250.0f;
  units_->CreateView(format, unitId, width, height);
}

void SimulatedPrimaryAdNetwork::SetViewPlacement(const std::string& unitId, const std::string& placement) {
  // Only kept here. A view already on screen takes the new placement at its next ShowView.
  viewPlacements_[unitId] = placement;
}

void SimulatedPrimaryAdNetwork::ShowView(const std::string& unitId) {
  // A unit with no placement set gets an empty one, since operator[] adds the missing entry.
  units_->ShowView(unitId, viewPlacements_[unitId]);
}

void SimulatedPrimaryAdNetwork::UpdateViewPosition(const std::string& unitId, float xDp, float yDp) {
  units_->SetViewPosition(unitId, xDp, yDp);
}

void SimulatedPrimaryAdNetwork::RequestBid(const std::string& slotId, int width, int height, bool video,
                                           BidCallback onDone) {
  // Recorded before the result is decided, so refused requests are listed too.
  bids_.push_back({slotId, width, height, video});
  BidResult result;
  result.succeeded = settings_.bidSucceeds;
  if (result.succeeded) {
    result.response = "simulated-bid:" + slotId;
  } else {
    result.errorCode = settings_.bidErrorCode;
    result.errorMessage = settings_.bidErrorMessage;
  }
  auto& runtime = engine::AsyncRuntime::RequireCurrent();
  // The callback owns copies of all it needs and not the network, so the answer still arrives if
  // the network is destroyed first.
  engine::ContinueAfter(runtime, 0, &runtime.Dispatcher(), [onDone = std::move(onDone), result] { onDone(result); });
}

void SimulatedPrimaryAdNetwork::CompleteInitialization() {
  // Set before the listeners run, so they can already ask for the geography or show the consent
  // flow.
  initialized_ = true;
  log.Info("Initialized");
  const SdkConfiguration configuration{settings_.consentDialogState, settings_.userGeography};
  const auto listeners = listeners_;  // a listener may add or remove listeners
  for (const auto& [id, listener] : listeners) listener(configuration);
}

}  // namespace platform::ads
