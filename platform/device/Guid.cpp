/*
 * Formats 16 random bytes as a GUID, after overwriting the bits that mark its version and variant.
 */
#include "platform/device/Guid.h"

#include <cstdio>

#include "platform/crypto/SecureRandom.h"

namespace platform {

std::string NewGuid() {
  engine::Bytes bytes = crypto::SecureRandomBytes(16);
  // 0xFF becomes 0x4F here and 0xBF below, whatever the random bits were.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
  std::string text;
  text.reserve(36);
  char hex[3];
  for (std::size_t index = 0; index < bytes.size(); ++index) {
    // Dashes before these bytes give groups of 8-4-4-4-12 digits.
    if (index == 4 || index == 6 || index == 8 || index == 10) text += '-';
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned>(bytes[index]));
    text += hex;
  }
  return text;
}

}  // namespace platform
