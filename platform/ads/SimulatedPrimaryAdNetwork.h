/*
 * Declares the desktop network behind the IPrimaryAdNetwork interface. Short calls are answered
 * inline, from the settings, from stored values or by the shared ad units; the rest are defined in
 * the source file. Initialisation runs from Initialize to the private CompleteInitialization, and
 * readiness and geography depend on it. BidRequests, LocalExtraParameters and IsMuted go beyond
 * the interface and let a caller see what was passed in.
 */
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ads/IPrimaryAdNetwork.h"
#include "platform/ads/PrimaryAdNetworkSettings.h"
#include "platform/ads/SimulatedAdUnits.h"

namespace platform::ads {

// A desktop stand-in for the first ad network: it reports itself initialised, on the main thread, after the
// delay its settings give (or never, when they give a failure), answers the consent questions from them and
// serves simulated ads. Create it with std::make_shared.
class SimulatedPrimaryAdNetwork final : public IPrimaryAdNetwork,
                                        public std::enable_shared_from_this<SimulatedPrimaryAdNetwork> {
 public:
  explicit SimulatedPrimaryAdNetwork(PrimaryAdNetworkSettings settings);

  // The network's name for an error code ("NoFill" for 204).
  static std::string ErrorCodeName(int code);

  void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
  void SetUserId(const std::string& userId) override { userId_ = userId; }
  // Needs the engine's async runtime; a second call does nothing.
  void Initialize() override;
  bool IsInitialized() const override { return initialized_; }
  ListenerId AddInitializedListener(InitializedListener listener) override;
  void RemoveInitializedListener(ListenerId id) override;

  ConsentFlowUserGeography UserGeography() const override;
  // Starts out false; both the setter and the simulated consent flow write it, and the later one
  // wins.
  bool HasUserConsent() const override { return hasUserConsent_; }
  void SetHasUserConsent(bool consent) override { hasUserConsent_ = consent; }
  void ShowConsentFlowForExistingUser(ConsentFlowCallback onDone) override;

  void SetMuted(bool muted) override { muted_ = muted; }
  bool IsMuted() const { return muted_; }
  std::string CountryCode() const override;
  float ScreenDensity() const override { return settings_.ScreenDensity(); }
  bool IsTablet() const override { return settings_.tablet; }
  void ShowMediationDebugger() override;

  // These ids come from the units' own counter. Initialisation listeners are numbered separately,
  // also from 1, so an id must go back to the matching remove call.
  AdListenerId AddAdListener(AdFormat format, AdEvents events) override;
  void RemoveAdListener(AdListenerId id) override { units_->RemoveListener(id); }
  void SetLocalExtraParameter(const std::string& unitId, const std::string& key, const std::string& value) override;
  // The extra parameters given for a unit, by key.
  const std::map<std::string, std::string>& LocalExtraParameters(const std::string& unitId) { return extras_[unitId]; }

  void LoadAd(AdFormat format, const std::string& unitId) override { units_->Load(format, unitId); }
  // A unit can finish loading before the network is initialised, but it is not reported ready
  // until then.
  bool IsAdReady(const std::string& unitId) const override { return initialized_ && units_->IsReady(unitId); }
  void ShowAd(AdFormat format, const std::string& unitId, const std::string& placement) override;

  void CreateView(AdFormat format, const std::string& unitId) override;
  void SetViewBackgroundColor(const std::string&, float, float, float, float) override {}
  void StartViewAutoRefresh(const std::string& unitId) override { units_->StartRefresh(unitId); }
  // Starting the refresh makes a single load and sets no timer, so there is nothing to stop.
  void StopViewAutoRefresh(const std::string&) override {}
  void SetViewPlacement(const std::string& unitId, const std::string& placement) override;
  void ShowView(const std::string& unitId) override;
  void HideView(const std::string& unitId) override { units_->HideView(unitId); }
  void UpdateViewPosition(const std::string& unitId, float xDp, float yDp) override;
  // An id with no unit gives a default rectangle and does not throw.
  AdViewRect ViewLayout(const std::string& unitId) const override { return units_->ViewRect(unitId); }

  void InitializeBiddingPartner(const std::string& appId) override { partnerAppId_ = appId; }
  void RequestBid(const std::string& slotId, int width, int height, bool video, BidCallback onDone) override;
  struct BidRequest {
    std::string slotId;
    int width = 0;
    int height = 0;
    bool video = false;
  };
  // In the order requested, whether or not the bid succeeded.
  const std::vector<BidRequest>& BidRequests() const { return bids_; }

 private:
  void CompleteInitialization();

  // Must stay declared before units_, which the constructor builds from it; members are
  // initialised in order of declaration.
  PrimaryAdNetworkSettings settings_;
  // Held by shared_ptr because the units hand out weak pointers to themselves for delayed loads
  // and placeholder callbacks.
  std::shared_ptr<SimulatedAdUnits> units_;
  std::string sdkKey_;
  std::string userId_;
  std::string partnerAppId_;
  // Differs from initialized_ during the delay and after a configured failure: started, but not
  // ready.
  bool started_ = false;
  bool initialized_ = false;
  bool hasUserConsent_ = false;
  bool muted_ = false;
  std::vector<std::pair<ListenerId, InitializedListener>> listeners_;
  ListenerId nextId_ = 1;
  // By unit id, then by parameter key; setting a key again replaces its value.
  std::map<std::string, std::map<std::string, std::string>> extras_;
  std::map<std::string, std::string> viewPlacements_;
  std::vector<BidRequest> bids_;
};

}  // namespace platform::ads
