/*
 * Turns JSON into the settings of a simulated ad network and answers look-ups on them. A load
 * takes one source, the file an environment variable names or else the stored resource, and
 * ReadAdNetworkSettings lays its members over the values already in the struct. Reading goes down
 * from network to format to outcome: the first two levels keep what the JSON leaves out, while the
 * outcome list is rebuilt whole.
 */
#include "platform/ads/AdNetworkSettings.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "engine/ui/Screen.h"

namespace platform::ads {

namespace {

template <class E>
E EnumNamed(const std::string& name) {
  const auto parsed = engine::EnumFromName<E>(name);
  if (!parsed) throw std::invalid_argument("unknown value \"" + name + "\"");
  return *parsed;
}

// Null counts as absent here, because a plain value has no empty state to take.
template <class T>
void Read(const nlohmann::json& json, const char* name, T& value) {
  if (const auto found = json.find(name); found != json.end() && !found->is_null()) found->get_to(value);
}

// For an optional, null and absent differ: a null "revenue" clears the default 0.01, while leaving
// the member out keeps it.
template <class T>
void Read(const nlohmann::json& json, const char* name, std::optional<T>& value) {
  const auto found = json.find(name);
  if (found == json.end()) return;
  if (found->is_null()) {
    value.reset();
  } else {
    value = found->get<T>();
  }
}

// Starts from a fresh outcome, so an entry with only "result": "LoadFailed" still carries code 204
// and the message "No fill".
AdOutcome ReadOutcome(const nlohmann::json& json) {
  AdOutcome outcome;
  if (json.contains("result")) outcome.kind = EnumNamed<AdOutcomeKind>(json.at("result").get<std::string>());
  Read(json, "code", outcome.code);
  Read(json, "mediatedCode", outcome.mediatedCode);
  Read(json, "message", outcome.message);
  Read(json, "mediatedMessage", outcome.mediatedMessage);
  Read(json, "closedAtSeconds", outcome.closedAtSeconds);
  return outcome;
}

void ReadFormat(const nlohmann::json& json, AdFormatSettings& format) {
  Read(json, "loadDelaySeconds", format.loadDelaySeconds);
  if (const auto outcomes = json.find("outcomes"); outcomes != json.end()) {
    // A list in the JSON replaces the earlier one instead of adding to it.
    format.outcomes.clear();
    for (const auto& outcome : *outcomes) format.outcomes.push_back(ReadOutcome(outcome));
  }
  Read(json, "fillRate", format.fillRate);
  Read(json, "seed", format.seed);
  Read(json, "lengthSeconds", format.lengthSeconds);
  Read(json, "rewardSeconds", format.rewardSeconds);
  Read(json, "revenue", format.revenue);
  Read(json, "network", format.network);
  Read(json, "creative", format.creative);
  Read(json, "country", format.country);
}

}  // namespace

const AdFormatSettings& AdNetworkSettings::Format(AdFormat format) const {
  // Static because a reference to it is returned, so it has to outlive the call.
  static const AdFormatSettings defaults;
  const auto found = formats.find(format);
  return found == formats.end() ? defaults : found->second;
}

float AdNetworkSettings::ScreenDensity() const {
  // About 411.4 dp, so a screen 540 pixels wide gives roughly 1.31 pixels per dp. A set density of
  // zero or less is ignored, and 2.625 is used while the screen reports no width.
  constexpr float PhoneWidthDp = 1080.0f / 2.625f;
  if (density && *density > 0) return *density;
  const int width = engine::Screen::Width();
  return width > 0 ? static_cast<float>(width) / PhoneWidthDp : 2.625f;
}

void ReadAdNetworkSettings(const nlohmann::json& json, AdNetworkSettings& settings) {
  Read(json, "initializationDelaySeconds", settings.initializationDelaySeconds);
  Read(json, "initializationFailureCode", settings.initializationFailureCode);
  Read(json, "initializationFailureMessage", settings.initializationFailureMessage);
  if (const auto formats = json.find("formats"); formats != json.end()) {
    for (const auto& [name, format] : formats->items()) {
      // The name is parsed first, so an unknown format throws without adding an entry. The index
      // then creates the entry with its defaults on first mention, and ReadFormat changes only the
      // members given.
      ReadFormat(format, settings.formats[EnumNamed<AdFormat>(name)]);
    }
  }
  Read(json, "bidSucceeds", settings.bidSucceeds);
  Read(json, "bidErrorCode", settings.bidErrorCode);
  Read(json, "bidErrorMessage", settings.bidErrorMessage);
  Read(json, "density", settings.density);
  Read(json, "tablet", settings.tablet);
}

bool LoadAdNetworkJson(const engine::ResourceStore& resources, std::string_view settingsPath,
                       const char* environmentVariable, nlohmann::json& json) {
  // A small file read once while the modules install, like the settings assets themselves.
  if (const char* file = std::getenv(environmentVariable); file != nullptr && *file != '\0') {
    std::ifstream stream(file);
    // A named file that cannot be opened stops the load instead of falling back to the resource,
    // so a mistyped path shows up as an error. An empty variable counts as unset.
    if (!stream) throw std::runtime_error(std::string(environmentVariable) + ": cannot read " + file);
    json = nlohmann::json::parse(stream);
    return true;
  }
  if (!resources.Exists(settingsPath)) return false;
  json = resources.LoadJson(settingsPath);
  return true;
}

SecondaryAdNetworkSettings SecondaryAdNetworkSettings::Load(const engine::ResourceStore& resources) {
  SecondaryAdNetworkSettings settings;
  nlohmann::json json;
  if (LoadAdNetworkJson(resources, Path, EnvironmentVariable, json)) ReadAdNetworkSettings(json, settings);
  return settings;
}

}  // namespace platform::ads
