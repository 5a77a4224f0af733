#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/resources/ResourceStore.h"
#include "platform/ads/AdNetworkConsent.h"
#include "platform/ads/AdNetworkSettings.h"

namespace platform::ads {

// How the simulated first ad network behaves: its ads and its consent answers.
struct PrimaryAdNetworkSettings : AdNetworkSettings {
  static constexpr std::string_view Path = "Settings/PrimaryAdNetworkSettings";
  static constexpr const char* EnvironmentVariable = "MORDANE_PRIMARY_AD_NETWORK_SETTINGS";

  ConsentFlowUserGeography userGeography = ConsentFlowUserGeography::Other;
  ConsentDialogState consentDialogState = ConsentDialogState::DoesNotApply;
  // The answer the simulated consent flow gives.
  bool consentFlowGrantsConsent = true;

  // The environment variable's file or the settings asset when there is one, the defaults above otherwise.
  static PrimaryAdNetworkSettings Load(const engine::ResourceStore& resources);
};

// Enumerations by member name; a bad name throws std::invalid_argument.
void from_json(const nlohmann::json& json, PrimaryAdNetworkSettings& settings);

}  // namespace platform::ads
