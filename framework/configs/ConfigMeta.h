#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Corvath::Configs {

struct ConfigMetaType {
  static constexpr const char* Forever = "forever";
  static constexpr const char* Version = "single_version";
  static constexpr const char* ConcreteVersion = "concrete_version";
  static constexpr const char* Every = "every_time";
};

// The meta data of one configuration value.
struct ConfigMeta {
  std::string type = ConfigMetaType::Forever;
  std::int32_t priority = 0;
  std::optional<std::string> appVersion;
  std::optional<std::string> abTestName;
  std::optional<std::string> abVariant;
};

// One cached value: the JSON text without its meta data, and the meta data.
struct Config {
  ConfigMeta meta;
  std::string value;
};

// Keys exactly as they were asked for; letter case counts.
struct CacheSave {
  std::map<std::string, Config> configs;
};

// Missing members keep their defaults; null texts are none.
void from_json(const nlohmann::json& json, ConfigMeta& meta);
void to_json(nlohmann::ordered_json& json, const ConfigMeta& meta);
void from_json(const nlohmann::json& json, Config& config);
void from_json(const nlohmann::json& json, CacheSave& save);
nlohmann::ordered_json ToJson(const CacheSave& save);

}  // namespace Corvath::Configs
