#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/ads/AdEvents.h"
#include "platform/ads/AdFormat.h"
#include "platform/ads/AdNetworkConsent.h"

namespace platform::ads {

// The first ad-mediation service: initialisation, the user's consent, every ad format with its callbacks
// (several listeners each), banner and medium-rectangle views, and its header-bidding partner.
class IPrimaryAdNetwork {
 public:
  using InitializedListener = std::function<void(const SdkConfiguration&)>;
  using ListenerId = std::uint64_t;
  // The consent flow's error message, or nullopt when it was shown.
  using ConsentFlowCallback = std::function<void(const std::optional<std::string>& error)>;
  // The partner's bid: its response on success, its error otherwise.
  struct BidResult {
    bool succeeded = false;
    std::string response;
    int errorCode = 0;
    std::string errorMessage;
  };
  using BidCallback = std::function<void(const BidResult&)>;

  virtual ~IPrimaryAdNetwork() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  // Starts the service; the initialised listeners are called on the main thread once it is ready.
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual ListenerId AddInitializedListener(InitializedListener listener) = 0;
  virtual void RemoveInitializedListener(ListenerId id) = 0;

  // Unknown until the service has initialised.
  virtual ConsentFlowUserGeography UserGeography() const = 0;
  virtual bool HasUserConsent() const = 0;
  virtual void SetHasUserConsent(bool consent) = 0;
  // The consent flow for a user who has already been asked.
  virtual void ShowConsentFlowForExistingUser(ConsentFlowCallback onDone) = 0;

  virtual void SetMuted(bool muted) = 0;
  // The country the service's configuration reports.
  virtual std::string CountryCode() const = 0;
  virtual float ScreenDensity() const = 0;
  virtual bool IsTablet() const = 0;
  virtual void ShowMediationDebugger() = 0;

  // Callbacks of every unit of the format.
  virtual AdListenerId AddAdListener(AdFormat format, AdEvents events) = 0;
  virtual void RemoveAdListener(AdListenerId id) = 0;
  virtual void SetLocalExtraParameter(const std::string& unitId, const std::string& key, const std::string& value) = 0;

  // Interstitial, rewarded and app-open units.
  virtual void LoadAd(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsAdReady(const std::string& unitId) const = 0;
  virtual void ShowAd(AdFormat format, const std::string& unitId, const std::string& placement) = 0;

  // Banner and medium-rectangle views, created at the bottom centre of the screen.
  virtual void CreateView(AdFormat format, const std::string& unitId) = 0;
  virtual void SetViewBackgroundColor(const std::string& unitId, float r, float g, float b, float a) = 0;
  virtual void StartViewAutoRefresh(const std::string& unitId) = 0;
  virtual void StopViewAutoRefresh(const std::string& unitId) = 0;
  virtual void SetViewPlacement(const std::string& unitId, const std::string& placement) = 0;
  virtual void ShowView(const std::string& unitId) = 0;
  virtual void HideView(const std::string& unitId) = 0;
  virtual void UpdateViewPosition(const std::string& unitId, float xDp, float yDp) = 0;
  virtual AdViewRect ViewLayout(const std::string& unitId) const = 0;

  // The header-bidding partner.
  virtual void InitializeBiddingPartner(const std::string& appId) = 0;
  virtual void RequestBid(const std::string& slotId, int width, int height, bool video, BidCallback onDone) = 0;
};

}  // namespace platform::ads
