#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::analytics {

// Event parameters of the attribution service: text to text, in order.
using AttributionParameters = std::vector<std::pair<std::string, std::string>>;

// What the attribution client tells the game once it has started.
class IAttributionReceiver {
 public:
  virtual ~IAttributionReceiver() = default;
  virtual void OnConversionDataSuccess(const std::string& json) = 0;
  virtual void OnConversionDataFail(const std::string& error) = 0;
  virtual void OnAppOpenAttribution(const std::string& attribution) = 0;
  virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

// The consent the client passes on: a user outside the consent region, or one inside it with two answers.
struct AttributionConsent {
  bool isUserSubjectToGdpr = false;
  bool hasConsentForDataUsage = false;
  bool hasConsentForAdsPersonalization = false;

  static AttributionConsent ForNonGdprUser() { return {}; }
  static AttributionConsent ForGdprUser(bool dataUsage, bool adsPersonalization) {
    return {true, dataUsage, adsPersonalization};
  }
};

// The client's identifiers of the ad-mediation services whose revenue it is told.
enum class MediationNetwork { AppLovinMax, LevelPlay };

struct AdRevenueRecord {
  std::string monetizationNetwork;
  MediationNetwork mediationNetwork = MediationNetwork::AppLovinMax;
  std::string currency;
  double revenue = 0.0;
};

// The attribution service's client, as the game calls it. Main thread.
class IAttributionClient {
 public:
  virtual ~IAttributionClient() = default;
  virtual void Initialize(std::string_view developerKey, std::string_view appId,
                          std::shared_ptr<IAttributionReceiver> receiver) = 0;
  virtual void SetIsDebug(bool isDebug) = 0;
  virtual void SetCustomerUserId(std::string_view userId) = 0;
  virtual void SetConsentData(const AttributionConsent& consent) = 0;
  virtual void Start() = 0;
  virtual void SendEvent(std::string_view name, const AttributionParameters& parameters) = 0;
  virtual void LogAdRevenue(const AdRevenueRecord& record, const AttributionParameters& additional) = 0;
  // The client's own log: a method tag and a text.
  virtual void Log(std::string_view methodTag, std::string_view text) = 0;
};

}  // namespace platform::analytics
