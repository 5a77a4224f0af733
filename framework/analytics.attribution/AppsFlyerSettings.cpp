/*
 * Reads the attribution account from its JSON settings asset; a missing asset gives no value, not
 * a default account.
 */
#include "framework/analytics.attribution/AppsFlyerSettings.h"

namespace Corvath::Analytics {

void from_json(const nlohmann::json& json, AppsFlyerSettings& settings) {
  // A missing key keeps the value already in the field; a key of the wrong type throws.
  settings.IsDebugLog = json.value("isDebugLog", settings.IsDebugLog);
  settings.AppsFlyerDeveloperKey = json.value("appsFlyerDeveloperKey", settings.AppsFlyerDeveloperKey);
  settings.IosAppId = json.value("iosAppId", settings.IosAppId);
}

std::optional<AppsFlyerSettings> AppsFlyerSettings::TryLoad(const engine::ResourceStore& resources) {
  if (!resources.Exists(Path)) return std::nullopt;
  return resources.LoadSettings<AppsFlyerSettings>(Path);
}

}  // namespace Corvath::Analytics
