#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injection.h"
#include "framework/analytics/IAnalyticsPlatform.h"
#include "platform/analytics/IAnalyticsServiceClient.h"

namespace Corvath::Analytics {

// The analytics service behind the facade: every event reaches the service client, its parameters converted
// to the service's kinds in map order.
class FirebaseAnalyticsPlatform final : public IAnalyticsPlatform {
 public:
  using Inject = engine::Constructor<std::shared_ptr<platform::analytics::IAnalyticsServiceClient>>;
  explicit FirebaseAnalyticsPlatform(std::shared_ptr<platform::analytics::IAnalyticsServiceClient> client)
      : client_(std::move(client)) {}

  std::vector<std::string> Tags() const override { return {"firebase", "fr"}; }
  void TrackGameEvent(std::string_view eventName) override;
  void TrackGameEvent(std::string_view eventName, std::string_view paramName, std::int32_t param) override;
  void TrackGameEvent(std::string_view eventName, std::string_view paramName, std::string_view param) override;
  void TrackGameEvent(std::string_view eventName, const ParameterMap& parameters) override;
  void TrackBusinessEvent(const BusinessEvent&) override {}

  // Integers become 64-bit integers, decimals and reals 64-bit reals, text stays text, anything else its
  // default text form. An absent value throws std::invalid_argument.
  static platform::analytics::ServiceParameter Convert(const ParameterMap::Entry& entry);

 private:
  std::shared_ptr<platform::analytics::IAnalyticsServiceClient> client_;
};

}  // namespace Corvath::Analytics
