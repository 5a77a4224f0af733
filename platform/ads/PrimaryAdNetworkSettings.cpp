/*
 * Reads the first network's settings: the members shared by both networks, then its own consent
 * members, all laid over the defaults. Load returns those defaults unchanged when there is no JSON
 * to read.
 */
#include "platform/ads/PrimaryAdNetworkSettings.h"

#include <stdexcept>
#include <string>

namespace platform::ads {

namespace {

// An absent member keeps its value, but null does not count as absent: converting it to a string
// throws. An unknown name throws before the value is touched.
template <class E>
void ReadEnum(const nlohmann::json& json, const char* name, E& value) {
  const auto found = json.find(name);
  if (found == json.end()) return;
  const auto parsed = engine::EnumFromName<E>(found->get<std::string>());
  if (!parsed) throw std::invalid_argument(std::string(name) + ": unknown value " + found->dump());
  value = *parsed;
}

}  // namespace

void from_json(const nlohmann::json& json, PrimaryAdNetworkSettings& settings) {
  ReadAdNetworkSettings(json, settings);
  ReadEnum(json, "userGeography", settings.userGeography);
  ReadEnum(json, "consentDialogState", settings.consentDialogState);
  settings.consentFlowGrantsConsent = json.value("consentFlowGrantsConsent", settings.consentFlowGrantsConsent);
}

PrimaryAdNetworkSettings PrimaryAdNetworkSettings::Load(const engine::ResourceStore& resources) {
  PrimaryAdNetworkSettings settings;
  nlohmann::json json;
  if (LoadAdNetworkJson(resources, Path, EnvironmentVariable, json)) from_json(json, settings);
  return settings;
}

}  // namespace platform::ads
