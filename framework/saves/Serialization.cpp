/*
 * Supplies the current and minimum save versions from the packaged asset and checks that asset for
 * problems. Verify loads its own copy, so it neither uses nor fills the values that Values caches.
 */
#include "framework/saves/Serialization.h"

namespace Corvath::Saves {

void from_json(const nlohmann::json& json, SerializationVersion& version) {
  // A missing key keeps the value already held, which is 8 in a newly made object.
  version.currentVersion = json.value("currentVersion", version.currentVersion);
  version.minimumVersion = json.value("minimumVersion", version.minimumVersion);
}

const SerializationVersion& Serialization::Values() const {
  // Concurrent first callers wait for one load; if it throws, the next call tries again.
  std::call_once(loaded_, [this] { values_ = resources_.LoadSettings<SerializationVersion>(SerializationVersion::ResourcePath); });
  return values_;
}

std::vector<std::string> Serialization::Verify(const engine::ResourceStore& resources) {
  if (!resources.Exists(SerializationVersion::ResourcePath)) {
    return {"Create the serialization version asset in the settings folder: \"" +
            std::string(SerializationVersion::ResourcePath) + "\""};
  }
  const auto version = resources.LoadSettings<SerializationVersion>(SerializationVersion::ResourcePath);
  std::vector<std::string> problems;
  if (version.currentVersion < version.minimumVersion) {
    problems.emplace_back("Current serialization version is less than minimum");
  }
  // Independent of the check above: current 0 with minimum 3 reports both problems.
  if (version.currentVersion <= 0 || version.minimumVersion <= 0) {
    problems.emplace_back("Serialization version is less than or equal to 0. Please make sure version is positive number");
  }
  return problems;
}

}  // namespace Corvath::Saves
