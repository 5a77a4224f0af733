#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/ResourceStore.h"

namespace Corvath::Analytics {

// The attribution client's account: a settings asset at the root of the resource store.
struct AppsFlyerSettings {
  static constexpr std::string_view Path = "AppsFlyerSettings";

  // Not read: the client's own debug logging is always off.
  bool IsDebugLog = false;
  // Empty: not configured.
  std::string AppsFlyerDeveloperKey;
  std::string IosAppId;

  // None when the asset is missing.
  static std::optional<AppsFlyerSettings> TryLoad(const engine::ResourceStore& resources);
};

void from_json(const nlohmann::json& json, AppsFlyerSettings& settings);

}  // namespace Corvath::Analytics
