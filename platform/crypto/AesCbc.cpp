/*
 * Encrypts and decrypts whole buffers with OpenSSL's EVP interface. The public methods all end in
 * the pointer-based Run, which checks the sizes, sets up a fresh context and feeds it the input in
 * one update and one final step. Nothing is kept between calls, and failures of the cipher come
 * out as CryptoError.
 */
#include "platform/crypto/AesCbc.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>

namespace platform::crypto {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// OpenSSL takes the key and IV as bare pointers without a length, so a short one has to be refused
// before it would be read past its end.
void CheckSizes(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
  if (key.size() != AesCbc::KeySize) throw CryptoError("AES-128 needs a 16-byte key");
  if (iv.size() != AesCbc::BlockSize) throw CryptoError("AES-CBC needs a 16-byte IV");
}

int CheckedLength(std::size_t size) {
  // EVP lengths are int. Two blocks of headroom, a limit of 2147483615 bytes, keep the padded
  // total within int too.
  if (size > static_cast<std::size_t>(std::numeric_limits<int>::max() - 2 * AesCbc::BlockSize)) {
    throw CryptoError("AES input too large");
  }
  return static_cast<int>(size);
}

// Runs the cipher over `length` bytes at `input` into `output`, which has room for one block more (CBC with
// PKCS7 adds at most one); the two are the same buffer or do not overlap. Answers the bytes written.
std::size_t Run(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv, const std::uint8_t* input,
                std::size_t length, std::uint8_t* output, bool encrypt) {
  CheckSizes(key, iv);
  const int inputLength = CheckedLength(length);
  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(),
                                    encrypt ? 1 : 0) != 1) {
    throw CryptoError("AES-128-CBC could not be set up");
  }
  int written = 0;
  // Writes whole blocks only; when decrypting, the last block is held back until its padding can
  // be checked.
  if (EVP_CipherUpdate(context.get(), output, &written, input, inputLength) != 1) {
    throw CryptoError(encrypt ? "AES encryption failed" : "AES decryption failed");
  }
  int last = 0;
  // Encrypting 20 bytes writes 16 above and 16 here, 32 in all; decrypting those writes 16 and
  // then the remaining 4.
  if (EVP_CipherFinal_ex(context.get(), output + written, &last) != 1) {
    throw CryptoError(encrypt ? "AES encryption failed" : "AES decryption failed: bad padding");
  }
  return static_cast<std::size_t>(written + last);
}

engine::Bytes Run(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                  std::span<const std::uint8_t> input, bool encrypt) {
  engine::Bytes output(input.size() + AesCbc::BlockSize);
  // Cuts the spare room down to the bytes written.
  output.resize(Run(key, iv, input.data(), input.size(), output.data(), encrypt));
  return output;
}

}  // namespace

engine::Bytes AesCbc::Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                              std::span<const std::uint8_t> plain) {
  return Run(key, iv, plain, true);
}

void AesCbc::EncryptInPlace(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv, engine::Bytes& buffer,
                            std::size_t from) {
  // Starting exactly at the end is allowed: the empty text becomes one block of padding.
  if (from > buffer.size()) throw CryptoError("AES input starts past the end of its buffer");
  const std::size_t length = buffer.size() - from;
  buffer.resize(buffer.size() + BlockSize);
  // Taken after the resize, which may move the buffer's storage.
  std::uint8_t* text = buffer.data() + from;
  // With a 3-byte prefix and 5 bytes of text, the buffer grows from 8 to 24 bytes and ends at 3 +
  // 16 = 19.
  buffer.resize(from + Run(key, iv, text, length, text, true));
}

engine::Bytes AesCbc::Decrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                              std::span<const std::uint8_t> cipher) {
  // Padding makes even an empty text one block long, so empty cipher text can't be valid.
  if (cipher.empty() || cipher.size() % BlockSize != 0) throw CryptoError("AES cipher text is not whole blocks");
  return Run(key, iv, cipher, false);
}

}  // namespace platform::crypto
