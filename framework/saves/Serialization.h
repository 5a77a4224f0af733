#pragma once

#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/ResourceStore.h"

namespace Corvath::Saves {

// The designer asset "Settings/SerializationVersion".
struct SerializationVersion {
  static constexpr const char* ResourcePath = "Settings/SerializationVersion";
  int currentVersion = 8;
  int minimumVersion = 8;
};
void from_json(const nlohmann::json& json, SerializationVersion& version);

// The version written into new saves and the oldest version still read, taken from the asset the first
// time either is asked for. Safe from any thread.
class Serialization {
 public:
  explicit Serialization(const engine::ResourceStore& resources) : resources_(resources) {}

  int CurrentVersion() const { return Values().currentVersion; }
  int MinimumVersion() const { return Values().minimumVersion; }

  // The problems with the packaged asset, in the order they are reported; empty when it is sound.
  static std::vector<std::string> Verify(const engine::ResourceStore& resources);

 private:
  const SerializationVersion& Values() const;

  const engine::ResourceStore& resources_;
  mutable std::once_flag loaded_;
  mutable SerializationVersion values_;
};

}  // namespace Corvath::Saves
