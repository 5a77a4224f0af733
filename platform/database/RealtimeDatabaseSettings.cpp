/*
 * Reads the database's address and time limit from JSON, and leaves loading and the environment
 * override to the loader shared by service addresses.
 */
#include "platform/database/RealtimeDatabaseSettings.h"

#include "platform/http/ServiceAddressSettings.h"

namespace platform {

void from_json(const nlohmann::json& json, RealtimeDatabaseSettings& settings) {
  // A missing key keeps the value the field already has.
  settings.url = json.value("url", settings.url);
  settings.timeoutSeconds = json.value("timeoutSeconds", settings.timeoutSeconds);
}

RealtimeDatabaseSettings RealtimeDatabaseSettings::Load(const engine::ResourceStore& resources,
                                                        engine::GetEnvFunction getEnv) {
  return LoadServiceAddressSettings<RealtimeDatabaseSettings>(resources, getEnv);
}

}  // namespace platform
