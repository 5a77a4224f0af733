#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/io/Files.h"
#include "framework/saves/SaveDocument.h"
#include "framework/saves/SaveEncryptionSettings.h"

namespace Corvath::Saves {

// The bytes of a save file: a random 16-byte IV, then the AES-128-CBC (PKCS7) cipher text of the document's
// BSON encoding. The key is derived once, with PBKDF2-HMAC-SHA1 (1000 iterations), from the settings.
class ISavePacker {
 public:
  virtual ~ISavePacker() = default;
  // None for no bytes. Bytes that do not decrypt are read as UTF-16LE JSON text after a warning; when that
  // fails too, the exception reaches the caller.
  virtual std::optional<Json> Unpack(std::span<const std::uint8_t> raw) const = 0;
  virtual engine::Bytes Pack(const Json& document) const = 0;
};

// Safe from any thread once made.
class SavePacker final : public ISavePacker {
 public:
  static constexpr int KeyIterations = 1000;
  static constexpr std::size_t IvSize = 16;

  explicit SavePacker(const SaveEncryptionSettings& settings);

  std::optional<Json> Unpack(std::span<const std::uint8_t> raw) const override;
  engine::Bytes Pack(const Json& document) const override;

  // The AES key the settings give; for tools and tests that read a save file by other means.
  static engine::Bytes DeriveKey(const SaveEncryptionSettings& settings);

 private:
  Json Decrypt(std::span<const std::uint8_t> raw) const;

  const engine::Bytes key_;
};

// UTF-16LE text (a leading byte-order mark dropped) as UTF-8; a lone surrogate becomes U+FFFD. Throws
// SaveFormatError for an odd number of bytes.
std::string Utf16LeToUtf8(std::span<const std::uint8_t> bytes);

}  // namespace Corvath::Saves
