#include "platform/database/RealtimeDatabaseSettings.h"

namespace platform {

void from_json(const nlohmann::json& json, RealtimeDatabaseSettings& settings) {
  settings.url = json.value("url", settings.url);
  settings.timeoutSeconds = json.value("timeoutSeconds", settings.timeoutSeconds);
}

RealtimeDatabaseSettings RealtimeDatabaseSettings::Load(const engine::ResourceStore& resources,
                                                        engine::GetEnvFunction getEnv) {
  RealtimeDatabaseSettings settings;
  if (resources.Exists(Path)) settings = resources.LoadSettings<RealtimeDatabaseSettings>(Path);
  if (const char* url = getEnv(UrlVariable); url != nullptr && *url != '\0') settings.url = url;
  return settings;
}

}  // namespace platform
