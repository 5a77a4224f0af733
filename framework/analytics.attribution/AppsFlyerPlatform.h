#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injection.h"
#include "framework/analytics/IAnalyticsPlatform.h"
#include "platform/analytics/IAttributionClient.h"

namespace Corvath::Analytics {

// The attribution service behind the facade: events go to its client with their values as text, in map
// order. "TotalSeconds" is never sent; business events are not either.
class AppsFlyerPlatform final : public IAnalyticsPlatform {
 public:
  static constexpr std::string_view DroppedEventName = "TotalSeconds";

  using Inject = engine::Constructor<std::shared_ptr<platform::analytics::IAttributionClient>>;
  explicit AppsFlyerPlatform(std::shared_ptr<platform::analytics::IAttributionClient> client)
      : client_(std::move(client)) {}

  std::vector<std::string> Tags() const override { return {"af", "appsflyer"}; }
  void TrackGameEvent(std::string_view eventName) override;
  void TrackGameEvent(std::string_view eventName, std::string_view paramName, std::int32_t param) override;
  void TrackGameEvent(std::string_view eventName, std::string_view paramName, std::string_view param) override;
  void TrackGameEvent(std::string_view eventName, const ParameterMap& parameters) override;
  void TrackBusinessEvent(const BusinessEvent&) override {}

 private:
  std::shared_ptr<platform::analytics::IAttributionClient> client_;
  const platform::analytics::AttributionParameters noParameters_;
};

}  // namespace Corvath::Analytics
