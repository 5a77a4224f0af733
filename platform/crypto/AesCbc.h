#pragma once

#include <cstdint>
#include <span>

#include "engine/io/Files.h"
#include "platform/crypto/CryptoError.h"

namespace platform::crypto {

// AES-128 in CBC mode with PKCS7 padding. Keys and IVs are 16 bytes; anything else is a CryptoError.
class AesCbc {
 public:
  static constexpr std::size_t KeySize = 16;
  static constexpr std::size_t BlockSize = 16;

  static engine::Bytes Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                               std::span<const std::uint8_t> plain);
  // Encrypts the bytes of `buffer` from `from` on in place: they become their cipher text, padding included,
  // and what stands before them stays. One buffer for the whole file spares a copy of the text.
  static void EncryptInPlace(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                             engine::Bytes& buffer, std::size_t from);
  // Throws CryptoError when the cipher text is not whole blocks or its padding is wrong (a wrong key or
  // damaged bytes, most of the time).
  static engine::Bytes Decrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                               std::span<const std::uint8_t> cipher);
};

}  // namespace platform::crypto
