#pragma once

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/resources/ResourceStore.h"

namespace Corvath::Saves {

// The secret the save key is derived from: 32 bytes of key material and an 8-byte salt, as hex text in the
// settings asset "Settings/SaveEncryptionSettings". A file written with one pair is read only with the same
// pair. The values are never logged: errors name the field, not its content.
struct SaveEncryptionSettings {
  static constexpr const char* ResourcePath = "Settings/SaveEncryptionSettings";
  static constexpr std::size_t KeyMaterialSize = 32;
  static constexpr std::size_t SaltSize = 8;

  engine::Bytes keyMaterial;
  engine::Bytes salt;
};
// Throws std::invalid_argument when a field is missing, not hex, or of the wrong length.
void from_json(const nlohmann::json& json, SaveEncryptionSettings& settings);
// The settings asset. A file that is not JSON is refused without quoting it: the text is the secret.
SaveEncryptionSettings LoadSaveEncryptionSettings(const engine::ResourceStore& resources);

}  // namespace Corvath::Saves
