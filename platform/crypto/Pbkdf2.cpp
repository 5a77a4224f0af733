/*
 * Derives key bytes from a password and salt through OpenSSL, throwing CryptoError for refused
 * arguments or a failed derivation, so a caller never receives a partly filled key.
 */
#include "platform/crypto/Pbkdf2.h"

#include <openssl/evp.h>

#include <limits>

namespace platform::crypto {

engine::Bytes Pbkdf2HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                             int iterations, std::size_t length) {
  // OpenSSL takes these lengths as int, so larger sizes are refused before the casts below could
  // change them.
  constexpr auto limit = static_cast<std::size_t>(std::numeric_limits<int>::max());
  if (iterations < 1 || length == 0 || password.size() > limit || salt.size() > limit || length > limit) {
    throw CryptoError("PBKDF2 arguments out of range");
  }
  engine::Bytes key(length);
  if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password.data()), static_cast<int>(password.size()),
                        salt.data(), static_cast<int>(salt.size()), iterations, EVP_sha1(),
                        static_cast<int>(length), key.data()) != 1) {
    throw CryptoError("PBKDF2 failed");
  }
  return key;
}

}  // namespace platform::crypto
