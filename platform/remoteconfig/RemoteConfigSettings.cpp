#include "platform/remoteconfig/RemoteConfigSettings.h"

namespace platform {

void from_json(const nlohmann::json& json, RemoteConfigSettings& settings) {
  settings.url = json.value("url", settings.url);
  settings.fetchTimeoutSeconds = json.value("fetchTimeoutSeconds", settings.fetchTimeoutSeconds);
  settings.maxAnswerBytes = json.value("maxAnswerBytes", settings.maxAnswerBytes);
}

RemoteConfigSettings RemoteConfigSettings::Load(const engine::ResourceStore& resources,
                                                engine::GetEnvFunction getEnv) {
  RemoteConfigSettings settings;
  if (resources.Exists(Path)) settings = resources.LoadSettings<RemoteConfigSettings>(Path);
  if (const char* url = getEnv(UrlVariable); url != nullptr && *url != '\0') settings.url = url;
  return settings;
}

}  // namespace platform
