#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/PreferencesStore.h"
#include "platform/analytics/AnalyticsCallLog.h"
#include "platform/analytics/IAnalyticsServiceClient.h"

namespace platform::analytics {

// The analytics service on the desktop: every call is recorded in DATA/analytics/analytics-service.jsonl
// (AnalyticsCallLog). The app instance id is made on first use and kept in the preferences.
class AnalyticsServiceStandIn final : public IAnalyticsServiceClient {
 public:
  static constexpr std::string_view FileName = "analytics-service.jsonl";
  static constexpr std::string_view AppInstanceIdKey = "analytics::app_instance_id";

  AnalyticsServiceStandIn(std::shared_ptr<AnalyticsCallLog> log, engine::PreferencesStore& preferences);

  void SetUserId(std::string_view userId) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void LogEvent(std::string_view name) override;
  void LogEvent(std::string_view name, std::string_view parameterName, std::int64_t value) override;
  void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) override;
  void LogEvent(std::string_view name, const std::vector<ServiceParameter>& parameters) override;
  engine::Task<std::string> GetAppInstanceIdAsync() override;

  // The id as it stands, made and stored when there is none.
  std::string AppInstanceId();

 private:
  std::shared_ptr<AnalyticsCallLog> log_;
  engine::PreferencesStore& preferences_;
};

}  // namespace platform::analytics
