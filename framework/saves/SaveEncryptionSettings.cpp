/*
 * Reads the key material and salt from the settings asset, checking the form of each field before
 * any of it is used. Errors carry only the field name and expected size, or the asset path.
 */
#include "framework/saves/SaveEncryptionSettings.h"

#include <stdexcept>
#include <string>

namespace Corvath::Saves {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

engine::Bytes ReadHexField(const nlohmann::json& json, const char* field, std::size_t size) {
  // On JSON that is not an object find gives end(), so such a file is reported as a missing field.
  const auto found = json.find(field);
  const std::string expected = std::string(field) + " must be " + std::to_string(size) + " bytes as hex text";
  if (found == json.end() || !found->is_string()) throw std::invalid_argument(expected);
  const auto& text = found->get_ref<const std::string&>();
  // Checked before the loop, so the length is even and text[i + 1] stays in range; an 8-byte salt
  // needs 16 digits.
  if (text.size() != size * 2) throw std::invalid_argument(expected);
  engine::Bytes bytes;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int high = HexDigit(text[i]);
    const int low = HexDigit(text[i + 1]);
    if (high < 0 || low < 0) throw std::invalid_argument(expected);
    // Two digits make one byte: "a3" gives 10 * 16 + 3 = 163.
    bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
  }
  return bytes;
}

}  // namespace

void from_json(const nlohmann::json& json, SaveEncryptionSettings& settings) {
  settings.keyMaterial = ReadHexField(json, "keyMaterial", SaveEncryptionSettings::KeyMaterialSize);
  settings.salt = ReadHexField(json, "salt", SaveEncryptionSettings::SaltSize);
}

SaveEncryptionSettings LoadSaveEncryptionSettings(const engine::ResourceStore& resources) {
  // With exceptions off, bad JSON gives a discarded value; a parse exception's message could quote
  // the text.
  const auto json = nlohmann::json::parse(resources.LoadText(SaveEncryptionSettings::ResourcePath), nullptr, false);
  if (json.is_discarded()) {
    throw std::invalid_argument(std::string(SaveEncryptionSettings::ResourcePath) + " is not valid JSON");
  }
  return json.get<SaveEncryptionSettings>();
}

}  // namespace Corvath::Saves
