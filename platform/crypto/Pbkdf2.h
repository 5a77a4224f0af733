#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/io/Files.h"
#include "platform/crypto/CryptoError.h"

namespace platform::crypto {

// PBKDF2 (RFC 2898) with HMAC-SHA1.
engine::Bytes Pbkdf2HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                             int iterations, std::size_t length);

}  // namespace platform::crypto
