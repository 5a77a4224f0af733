/*
 * Fills a buffer from OpenSSL's random generator, or throws CryptoError rather than return bytes
 * it did not fill.
 */
#include "platform/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <limits>

namespace platform::crypto {

engine::Bytes SecureRandomBytes(std::size_t count) {
  // RAND_bytes takes its count as an int.
  if (count > static_cast<std::size_t>(std::numeric_limits<int>::max())) throw CryptoError("too many random bytes");
  engine::Bytes bytes(count);
  if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
    throw CryptoError("the system's random generator failed");
  }
  return bytes;
}

}  // namespace platform::crypto
