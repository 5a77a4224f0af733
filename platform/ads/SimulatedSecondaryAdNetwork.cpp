/*
 * Simulates an ad network over one shared SimulatedAdUnits object. Initialize waits for the
 * configured delay on the engine's runtime, then CompleteInitialization calls the failure or the
 * success listeners. Ads made by CreateAd pass their calls to the shared units and narrow the
 * units' events to their own unit id. Impressions take another path, from the units through the
 * listener set in the constructor to the registered impression listeners. Initialization listeners
 * must be added before the delay ends, as completion runs once and does not call later ones.
 */
#include "platform/ads/SimulatedSecondaryAdNetwork.h"

#include "engine/async/AsyncRuntime.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"

namespace platform::ads {

namespace {

const engine::Logger log{"SimulatedSecondaryAdNetwork"};

std::string FormatText(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "banner";
    case AdFormat::Mrec:
      return "mrec";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded_video";
    case AdFormat::AppOpen:
      return "app_open";
  }
  // Reached for a value that no case names; without a default label the compiler can warn when an
  // enumerator is added.
  return "";
}

// The service's ad object over the shared units. Its close and click notices carry no revenue: the
// service reports it with the load and the impression.
class SimulatedSecondaryAd final : public ISecondaryAd {
 public:
  SimulatedSecondaryAd(std::shared_ptr<SimulatedAdUnits> units, AdFormat format, std::string unitId)
      : units_(std::move(units)), format_(format), unitId_(std::move(unitId)) {}

  // The units are listened to by format, so each callback is wrapped to let through only the
  // notices for this ad's unit id.
  AdListenerId AddListener(AdEvents events) override {
    AdEvents filtered = events;
    // The wrappers hold a copy of the id instead of this, so they stay valid if the ad is
    // destroyed while the units live on.
    const std::string unitId = unitId_;
    const auto forThisUnit = [unitId](const auto& callback) {
      // The trailing pack lets one wrapper serve callbacks with different further arguments; an
      // empty callback is skipped.
      return [unitId, callback](const AdDetails& details, const auto&... rest) {
        if (callback && details.unitId == unitId) callback(details, rest...);
      };
    };
    filtered.loaded = forThisUnit(events.loaded);
    filtered.displayed = forThisUnit(events.displayed);
    filtered.displayFailed = forThisUnit(events.displayFailed);
    filtered.rewardReceived = forThisUnit(events.rewardReceived);
    filtered.revenuePaid = nullptr;
    const auto withoutRevenue = [forThisUnit](const auto& callback) {
      // The details are taken by value, so the revenue is cleared on a copy and other listeners
      // keep theirs.
      return [inner = forThisUnit(callback)](AdDetails details) {
        details.revenue.reset();
        inner(details);
      };
    };
    filtered.clicked = withoutRevenue(events.clicked);
    filtered.hidden = withoutRevenue(events.hidden);
    // A failed load gives the unit id as text and no details, so it needs its own filter.
    filtered.loadFailed = [unitId, callback = events.loadFailed](const std::string& failedUnit, const AdError& error) {
      if (callback && failedUnit == unitId) callback(failedUnit, error);
    };
    return units_->AddListener(format_, std::move(filtered));
  }
  void Load() override { units_->Load(format_, unitId_); }
  bool IsReady() const override { return units_->IsReady(unitId_); }
  void Show(const std::string& placement) override { units_->Show(format_, unitId_, placement); }

 private:
  std::shared_ptr<SimulatedAdUnits> units_;
  AdFormat format_;
  std::string unitId_;
};

}  // namespace

SimulatedSecondaryAdNetwork::SimulatedSecondaryAdNetwork(SecondaryAdNetworkSettings settings)
    : settings_(std::move(settings)),
      units_(std::make_shared<SimulatedAdUnits>(
          settings_, SimulatedAdUnits::Vocabulary{FormatText, [](int) { return std::string(); }})) {
  // The list is read at each impression, so listeners added later are served from then on.
  units_->SetImpressionListener([this](const AdDetails& details) {
    for (const auto& listener : impressionListeners_) listener(details);
  });
}

void SimulatedSecondaryAdNetwork::AddInitializationListeners(std::function<void()> succeeded,
                                                             InitializationFailed failed) {
  initListeners_.emplace_back(std::move(succeeded), std::move(failed));
}

void SimulatedSecondaryAdNetwork::Initialize(const std::string&, const std::string&) {
  if (started_) return;
  // Set at the call, not at the end of the delay, so a second call during the wait schedules
  // nothing. It is not reset after a failure, which makes a failed initialization final.
  started_ = true;
  auto& runtime = engine::AsyncRuntime::RequireCurrent();
  // The weak pointer keeps a pending delay from prolonging the network's life. It is empty unless
  // a shared_ptr owns the object, and then completion would not run.
  engine::ContinueAfter(runtime, settings_.initializationDelaySeconds, &runtime.Dispatcher(),
                        [weak = weak_from_this()] {
                          if (auto self = weak.lock()) self->CompleteInitialization();
                        });
}

void SimulatedSecondaryAdNetwork::CompleteInitialization() {
  // Loops over a copy, since a listener that adds another one would grow the vector and invalidate
  // the iterators.
  const auto listeners = initListeners_;
  if (settings_.initializationFailureCode) {
    log.Info("Initialization failed");
    for (const auto& [succeeded, failed] : listeners) {
      if (failed) failed(*settings_.initializationFailureCode, settings_.initializationFailureMessage);
    }
    return;
  }
  // Set before the listeners run, so one that asks IsInitialized gets true; the failure path
  // leaves it false.
  initialized_ = true;
  log.Info("Initialized");
  for (const auto& [succeeded, failed] : listeners) {
    if (succeeded) succeeded();
  }
}

void SimulatedSecondaryAdNetwork::AddImpressionDataListener(std::function<void(const AdDetails&)> listener) {
  impressionListeners_.push_back(std::move(listener));
}

std::shared_ptr<ISecondaryAd> SimulatedSecondaryAdNetwork::CreateAd(AdFormat format, const std::string& unitId) {
  return std::make_shared<SimulatedSecondaryAd>(units_, format, unitId);
}

void SimulatedSecondaryAdNetwork::InitializeAdQualityMonitor(const std::string&) {
  adQualityStarted_ = true;
  log.Info("Ad quality monitor started");
}

void SimulatedSecondaryAdNetwork::LaunchTestSuite() { log.Info("Test suite opened"); }

}  // namespace platform::ads
