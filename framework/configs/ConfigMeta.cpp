/*
 * Converts configuration entries and the cache that holds them to and from JSON. The JSON library
 * finds the from_json and to_json overloads by argument type, so reading a CacheSave goes down
 * through Config to ConfigMeta. When reading, a missing or null member leaves the field as it was;
 * when writing, an empty optional becomes null, which reading then skips.
 */
#include "framework/configs/ConfigMeta.h"

#include <stdexcept>

#include "engine/core/JsonNumber.h"

namespace Corvath::Configs {
namespace {

// The priority as a 32-bit whole number. Anything else (1e300, 2.5, 5000000000) is refused instead of being
// converted with an undefined or wrapped result.
std::int32_t PriorityOf(const nlohmann::json& value) {
  if (const auto priority = engine::JsonNumberAs<std::int32_t>(value, engine::FractionRule::WholeOnly)) return *priority;
  throw std::invalid_argument("the meta data's \"priority\" is not a 32-bit whole number");
}

void ReadOptionalText(const nlohmann::json& json, const char* name, std::optional<std::string>& target) {
  const auto found = json.find(name);
  if (found == json.end() || found->is_null()) return;
  target = found->get<std::string>();
}

nlohmann::ordered_json OptionalText(const std::optional<std::string>& text) {
  return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

}  // namespace

void from_json(const nlohmann::json& json, ConfigMeta& meta) {
  if (const auto type = json.find("type"); type != json.end() && !type->is_null()) meta.type = type->get<std::string>();
  if (const auto priority = json.find("priority"); priority != json.end() && !priority->is_null()) {
    meta.priority = PriorityOf(*priority);
  }
  ReadOptionalText(json, "appVersion", meta.appVersion);
  ReadOptionalText(json, "abTestName", meta.abTestName);
  ReadOptionalText(json, "abVariant", meta.abVariant);
}

void to_json(nlohmann::ordered_json& json, const ConfigMeta& meta) {
  // Starting from an empty object drops old content; ordered_json then keeps the members in the
  // order they are added.
  json = nlohmann::ordered_json::object();
  json["type"] = meta.type;
  json["priority"] = meta.priority;
  json["appVersion"] = OptionalText(meta.appVersion);
  json["abTestName"] = OptionalText(meta.abTestName);
  json["abVariant"] = OptionalText(meta.abVariant);
}

void from_json(const nlohmann::json& json, Config& config) {
  if (const auto meta = json.find("meta"); meta != json.end() && meta->is_object()) meta->get_to(config.meta);
  if (const auto value = json.find("value"); value != json.end() && !value->is_null()) {
    // The value must be text: "[1]" in quotes is stored as [1], while a bare array throws the
    // library's type_error.
    config.value = value->get<std::string>();
  }
}

void from_json(const nlohmann::json& json, CacheSave& save) {
  // Checked here because find on a non-object just returns end(), so a cache of [] would pass for
  // an empty one.
  if (!json.is_object()) throw std::invalid_argument("the configuration cache is not a JSON object");
  const auto configs = json.find("configs");
  if (configs == json.end() || configs->is_null()) return;
  // Adds to the configs already in save or replaces those with the same key; a save passed in with
  // content is not cleared.
  for (const auto& [key, config] : configs->items()) save.configs[key] = config.get<Config>();
}

nlohmann::ordered_json ToJson(const CacheSave& save) {
  nlohmann::ordered_json configs = nlohmann::ordered_json::object();
  for (const auto& [key, config] : save.configs) {
    nlohmann::ordered_json entry = nlohmann::ordered_json::object();
    entry["meta"] = config.meta;
    entry["value"] = config.value;
    configs[key] = std::move(entry);
  }
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["configs"] = std::move(configs);
  return json;
}

}  // namespace Corvath::Configs
