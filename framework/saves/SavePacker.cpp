/*
 * Turns a save document into encrypted bytes and back. Packing encodes to BSON and then encrypts;
 * unpacking reverses this and, when any step throws, tries the same bytes as text. Both directions
 * share the key derived in the constructor, while each file carries its own IV in front.
 */
#include "framework/saves/SavePacker.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "framework/saves/BsonCodec.h"
#include "framework/saves/SaveFormatError.h"
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/crypto/SecureRandom.h"

namespace Corvath::Saves {
namespace {

using platform::crypto::AesCbc;

bool IsHigh(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::string Utf16LeToUtf8(std::span<const std::uint8_t> bytes) {
  if (bytes.size() % 2 != 0) throw SaveFormatError("UTF-16 text has an odd number of bytes");
  std::vector<char16_t> units;
  units.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); i += 2) units.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
  std::size_t i = !units.empty() && units[0] == 0xFEFF ? 1 : 0;
  std::string text;
  for (; i < units.size(); ++i) {
    const char16_t unit = units[i];
    if (IsHigh(unit) && i + 1 < units.size() && IsLow(units[i + 1])) {
      // The units D83D DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; the increment consumes
      // the low half, so the loop does not meet it again as a lone surrogate.
      engine::AppendUtf8(text, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (units[++i] - 0xDC00));
    } else {
      engine::AppendUtf8(text, IsHigh(unit) || IsLow(unit) ? char32_t{0xFFFD} : char32_t{unit});
    }
  }
  return text;
}

engine::Bytes SavePacker::DeriveKey(const SaveEncryptionSettings& settings) {
  return platform::crypto::Pbkdf2HmacSha1(settings.keyMaterial, settings.salt, KeyIterations, AesCbc::KeySize);
}

SavePacker::SavePacker(const SaveEncryptionSettings& settings) : key_(DeriveKey(settings)) {}

// The IV, the document and its cipher text share one buffer: the BSON bytes are written after the IV and
// encrypted where they stand.
engine::Bytes SavePacker::Pack(const Json& document) const {
  engine::Bytes file = platform::crypto::SecureRandomBytes(IvSize);
  BsonCodec::EncodeInto(document, file);
  // The IV is copied out because padding lengthens the buffer during encryption, and a
  // reallocation would invalidate a view of its first bytes.
  const engine::Bytes iv(file.begin(), file.begin() + IvSize);
  AesCbc::EncryptInPlace(key_, iv, file, IvSize);
  return file;
}

Json SavePacker::Decrypt(std::span<const std::uint8_t> raw) const {
  // Taking the first IvSize bytes of a shorter span would be undefined behaviour.
  if (raw.size() < IvSize) throw SaveFormatError("save shorter than its IV");
  const engine::Bytes plain = AesCbc::Decrypt(key_, raw.first(IvSize), raw.subspan(IvSize));
  return BsonCodec::Decode(plain);
}

std::optional<Json> SavePacker::Unpack(std::span<const std::uint8_t> raw) const {
  if (raw.empty()) return std::nullopt;
  try {
    return Decrypt(raw);
  } catch (const std::exception&) {
    engine::Log::Warning("Can not decrypt save. May be, raw data is a text string");
  }
  // A parse error would quote the bytes it stopped at.
  Json document = Json::parse(Utf16LeToUtf8(raw), nullptr, false);
  // With exceptions turned off, the parser reports bad text through a discarded value, which has
  // to be checked before the document is used.
  if (document.is_discarded()) throw SaveFormatError("the save is neither encrypted nor JSON text");
  if (!document.is_object()) throw SaveFormatError("the save text is not a JSON object");
  return document;
}

}  // namespace Corvath::Saves
