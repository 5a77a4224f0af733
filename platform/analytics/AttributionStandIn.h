#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Environment.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/resources/ResourceStore.h"
#include "platform/analytics/AnalyticsCallLog.h"
#include "platform/analytics/IAttributionClient.h"

namespace platform::analytics {

// Where the stand-in takes the conversion data it delivers after start: the JSON file named by
// MORDANE_ATTRIBUTION_CONVERSION_DATA, else the settings asset's "conversionData" object, else an organic
// install whose "is_first_launch" is true once per data folder.
struct AttributionStandInSettings {
  static constexpr std::string_view Path = "Settings/AttributionStandInSettings";
  static constexpr const char* ConversionDataVariable = "MORDANE_ATTRIBUTION_CONVERSION_DATA";

  std::optional<nlohmann::json> conversionData;

  static AttributionStandInSettings Load(const engine::ResourceStore& resources);
};

void from_json(const nlohmann::json& json, AttributionStandInSettings& settings);

// The attribution service on the desktop: every call is recorded in DATA/analytics/attribution.jsonl
// (AnalyticsCallLog); the developer key is recorded only as "key set" (or "key missing"). On the frame after
// the first Start it hands the receiver the conversion data (made with make_shared: a stand-in that no shared
// pointer owns delivers nothing); the other three notifications come on request.
class AttributionStandIn final : public IAttributionClient, public std::enable_shared_from_this<AttributionStandIn> {
 public:
  static constexpr std::string_view FileName = "attribution.jsonl";
  static constexpr std::string_view FirstLaunchKey = "attribution::first_launch_reported";

  AttributionStandIn(std::shared_ptr<AnalyticsCallLog> log, engine::PreferencesStore& preferences,
                     AttributionStandInSettings settings, engine::GetEnvFunction getEnv = engine::GetEnv);

  void Initialize(std::string_view developerKey, std::string_view appId,
                  std::shared_ptr<IAttributionReceiver> receiver) override;
  void SetIsDebug(bool isDebug) override;
  void SetCustomerUserId(std::string_view userId) override;
  void SetConsentData(const AttributionConsent& consent) override;
  void Start() override;
  void SendEvent(std::string_view name, const AttributionParameters& parameters) override;
  void LogAdRevenue(const AdRevenueRecord& record, const AttributionParameters& additional) override;
  void Log(std::string_view methodTag, std::string_view text) override;

  void DeliverConversionDataFailure(const std::string& error);
  void DeliverAppOpenAttribution(const std::string& attribution);
  void DeliverAppOpenAttributionFailure(const std::string& error);

  // The conversion data the stand-in delivers after start (a default one counts the first launch).
  std::string ConversionData();

 private:
  void DeliverConversionData();

  std::shared_ptr<AnalyticsCallLog> log_;
  engine::PreferencesStore& preferences_;
  AttributionStandInSettings settings_;
  engine::GetEnvFunction getEnv_;
  std::shared_ptr<IAttributionReceiver> receiver_;
  bool started_ = false;
};

}  // namespace platform::analytics
