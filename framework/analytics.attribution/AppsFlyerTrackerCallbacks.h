#pragma once

#include <memory>
#include <string>

#include "engine/objects/Component.h"
#include "platform/analytics/IAnalyticsServiceClient.h"
#include "platform/analytics/IAttributionClient.h"

namespace Corvath::Analytics {

// Receives what the attribution client reports. Conversion data goes straight to the analytics service, past
// the facade: "af_first_open" on a first launch, "campaign_details" when there is a campaign, and the
// attribution user properties. The client holds its receiver, so the receiver refers back to it weakly.
class AppsFlyerTrackerCallbacks final : public platform::analytics::IAttributionReceiver {
 public:
  AppsFlyerTrackerCallbacks(std::weak_ptr<platform::analytics::IAttributionClient> attribution,
                            std::shared_ptr<platform::analytics::IAnalyticsServiceClient> service)
      : attribution_(std::move(attribution)), service_(std::move(service)) {}

  void OnConversionDataSuccess(const std::string& json) override;
  void OnConversionDataFail(const std::string& error) override;
  void OnAppOpenAttribution(const std::string& attribution) override;
  void OnAppOpenAttributionFailure(const std::string& error) override;

 private:
  void ReportConversionData(const std::string& json);
  void WriteClientLog(std::string_view methodTag, const std::string& text) const;

  std::weak_ptr<platform::analytics::IAttributionClient> attribution_;
  std::shared_ptr<platform::analytics::IAnalyticsServiceClient> service_;
};

// The scene object "AppsFlyerObject" that carries the receiver for the rest of the process.
class AppsFlyerTrackerCallbacksHolder final : public engine::Component {
 public:
  explicit AppsFlyerTrackerCallbacksHolder(std::shared_ptr<AppsFlyerTrackerCallbacks> callbacks)
      : callbacks_(std::move(callbacks)) {}

  void Awake() override;
  const std::shared_ptr<AppsFlyerTrackerCallbacks>& Callbacks() const { return callbacks_; }

 private:
  std::shared_ptr<AppsFlyerTrackerCallbacks> callbacks_;
};

}  // namespace Corvath::Analytics
