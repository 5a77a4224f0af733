/*
 * Reads the analytics record settings from JSON, where an absent key keeps the value the struct
 * already has, and leaves loading with the environment lookup to the shared
 * LoadServiceAddressSettings.
 */
#include "platform/analytics/AnalyticsRecordSettings.h"

#include "platform/http/ServiceAddressSettings.h"

namespace platform::analytics {

void from_json(const nlohmann::json& json, AnalyticsRecordSettings& settings) {
  // A key that is present with an unsuitable type throws instead of falling back.
  settings.url = json.value("url", settings.url);
  settings.timeoutSeconds = json.value("timeoutSeconds", settings.timeoutSeconds);
  settings.maxFileBytes = json.value("maxFileBytes", settings.maxFileBytes);
}

AnalyticsRecordSettings AnalyticsRecordSettings::Load(const engine::ResourceStore& resources,
                                                      engine::GetEnvFunction getEnv) {
  return LoadServiceAddressSettings<AnalyticsRecordSettings>(resources, getEnv);
}

}  // namespace platform::analytics
