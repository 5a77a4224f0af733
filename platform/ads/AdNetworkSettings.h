#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/resources/ResourceStore.h"
#include "platform/ads/AdFormat.h"

namespace platform::ads {

// What one load of a simulated ad ends in.
enum class AdOutcomeKind { Filled = 0, NoFill = 1, LoadFailed = 2, DisplayFailed = 3 };

struct AdOutcome {
  AdOutcomeKind kind = AdOutcomeKind::Filled;
  // The failure's codes and messages (load failures and display failures).
  int code = 204;
  int mediatedCode = 0;
  std::string message = "No fill";
  std::string mediatedMessage;
  // The player closes the shown ad at this second, before its length has run.
  std::optional<double> closedAtSeconds;
};

// How a simulated network serves one format.
struct AdFormatSettings {
  double loadDelaySeconds = 0.5;
  // Used in turn (starting again after the last); when empty, each load is filled with this probability.
  std::vector<AdOutcome> outcomes;
  double fillRate = 1.0;
  std::uint32_t seed = 1;
  // A shown full-screen ad closes itself after this long; a rewarded one grants its reward at rewardSeconds.
  double lengthSeconds = 5.0;
  double rewardSeconds = 4.0;
  std::optional<double> revenue = 0.01;
  std::string network = "SimulatedNetwork";
  std::string creative = "simulated-creative";
  std::string country = "US";
};

// How a simulated ad network behaves. Tests and testers set it in a settings asset or in the JSON file an
// environment variable names.
struct AdNetworkSettings {
  double initializationDelaySeconds = 1.0;
  // Set: initialisation fails with this code and message.
  std::optional<int> initializationFailureCode;
  std::string initializationFailureMessage = "Simulated initialisation failure";
  // Formats not listed take the defaults.
  std::map<AdFormat, AdFormatSettings> formats;
  // The header-bidding partner's answer.
  bool bidSucceeds = true;
  int bidErrorCode = 1;
  std::string bidErrorMessage = "Simulated bid failure";
  // Pixels per dp; unset, it follows the screen (see ScreenDensity).
  std::optional<float> density;
  bool tablet = false;

  const AdFormatSettings& Format(AdFormat format) const;
  // The set density, or else the screen's width over a phone's 411 dp (1080 px at 2.625), so a banner or a
  // medium rectangle takes the share of the screen it takes on a phone whatever the window's size.
  float ScreenDensity() const;
};

// Members absent from the JSON keep their values; an unknown enumeration name throws std::invalid_argument.
void ReadAdNetworkSettings(const nlohmann::json& json, AdNetworkSettings& settings);

// The JSON of `settingsPath` in the resource store, replaced by the file that the environment variable
// `environmentVariable` names when it is set. Absent both, nothing is read and false is returned.
bool LoadAdNetworkJson(const engine::ResourceStore& resources, std::string_view settingsPath,
                       const char* environmentVariable, nlohmann::json& json);

// The second network's settings.
struct SecondaryAdNetworkSettings : AdNetworkSettings {
  static constexpr std::string_view Path = "Settings/SecondaryAdNetworkSettings";
  static constexpr const char* EnvironmentVariable = "MORDANE_SECONDARY_AD_NETWORK_SETTINGS";
  static SecondaryAdNetworkSettings Load(const engine::ResourceStore& resources);
};

}  // namespace platform::ads

MORDANE_ENUM_NAMES(platform::ads::AdOutcomeKind, {platform::ads::AdOutcomeKind::Filled, "Filled"},
                   {platform::ads::AdOutcomeKind::NoFill, "NoFill"},
                   {platform::ads::AdOutcomeKind::LoadFailed, "LoadFailed"},
                   {platform::ads::AdOutcomeKind::DisplayFailed, "DisplayFailed"});
