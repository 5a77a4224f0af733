/*
 * Fills the settings from JSON, each current value serving as the fallback for an absent key, and
 * leaves the lookup to the loader template shared with other service addresses.
 */
#include "platform/remoteconfig/RemoteConfigSettings.h"

#include "platform/http/ServiceAddressSettings.h"

namespace platform {

void from_json(const nlohmann::json& json, RemoteConfigSettings& settings) {
  // Only an absent key falls back; a null here throws a type error.
  settings.url = json.value("url", settings.url);
  settings.fetchTimeoutSeconds = json.value("fetchTimeoutSeconds", settings.fetchTimeoutSeconds);
  settings.maxAnswerBytes = json.value("maxAnswerBytes", settings.maxAnswerBytes);
}

RemoteConfigSettings RemoteConfigSettings::Load(const engine::ResourceStore& resources, engine::GetEnvFunction getEnv) {
  return LoadServiceAddressSettings<RemoteConfigSettings>(resources, getEnv);
}

}  // namespace platform
