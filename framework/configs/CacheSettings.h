#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace Corvath::Configs {

// Designer settings of the configuration cache: whether it is the primary source of values.
struct CacheSettings {
  static constexpr std::string_view Path = "Settings/CacheSettings";

  bool isCacheEnabled = true;
  bool IsCacheEnabled() const { return isCacheEnabled; }
};

inline void from_json(const nlohmann::json& json, CacheSettings& settings) {
  settings.isCacheEnabled = json.value("isCacheEnabled", settings.isCacheEnabled);
}

}  // namespace Corvath::Configs
