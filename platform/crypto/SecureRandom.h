#pragma once

#include <cstddef>

#include "engine/io/Files.h"
#include "platform/crypto/CryptoError.h"

namespace platform::crypto {

// Bytes from the system's cryptographic generator; safe from any thread.
engine::Bytes SecureRandomBytes(std::size_t count);

}  // namespace platform::crypto
