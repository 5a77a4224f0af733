/*
 * Checks key derivation, AES-CBC and the random source, partly against published vectors and
 * partly against each other: in-place encryption must match the copying kind, and decryption must
 * undo encryption. Sizes around a block boundary and refused inputs are covered as well. The AES
 * inputs are fixed, so those results are the same in each run.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/crypto/SecureRandom.h"

namespace platform::crypto {
namespace {

// Reads two digits per byte, so "2b7e" gives 0x2b and 0x7e. Pass an even number of digits: a last
// one left alone would become a byte of its own.
engine::Bytes FromHex(const std::string& hex) {
  engine::Bytes bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

engine::Bytes FromText(const std::string& text) { return {text.begin(), text.end()}; }

TEST(Pbkdf2Test, MatchesPublishedHmacSha1Vectors) {
  EXPECT_EQ(Pbkdf2HmacSha1(FromText("password"), FromText("salt"), 1, 20),
            FromHex("0c60c80f961f0e71f3a9b524af6012062fe037a6"));
  // The same input with 4096 rounds instead of 1 shows that the iteration count takes effect.
  EXPECT_EQ(Pbkdf2HmacSha1(FromText("password"), FromText("salt"), 4096, 20),
            FromHex("4b007901b765489abead49d926f721d065a429c1"));
  // Zero rounds must be refused, not answered with some key.
  EXPECT_THROW(Pbkdf2HmacSha1(FromText("password"), FromText("salt"), 0, 16), CryptoError);
}

TEST(AesCbcTest, MatchesPublishedVectorAndPadsAWholeBlock) {
  const auto key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
  const auto iv = FromHex("000102030405060708090a0b0c0d0e0f");
  const auto plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
  const auto cipher = AesCbc::Encrypt(key, iv, plain);
  ASSERT_EQ(cipher.size(), 32u);  // a full block of padding follows a whole-block input
  // Only the first 16 bytes belong to the published vector; the second block is the encrypted
  // padding.
  EXPECT_EQ(engine::Bytes(cipher.begin(), cipher.begin() + 16), FromHex("7649abac8119b246cee98e9b12e9197d"));
  EXPECT_EQ(AesCbc::Decrypt(key, iv, cipher), plain);
}

TEST(AesCbcTest, InPlaceEncryptionKeepsThePrefixAndGivesTheSameCipherText) {
  const engine::Bytes key(16, 3);
  const engine::Bytes iv(16, 4);
  // No text, part of a block, exactly one block and many blocks. Padding takes 1000 bytes to 1008,
  // so that buffer ends at 1011 with its prefix.
  for (const std::size_t length : {0u, 5u, 16u, 1000u}) {
    const engine::Bytes plain(length, 0x5a);
    engine::Bytes buffer = {1, 2, 3};
    buffer.insert(buffer.end(), plain.begin(), plain.end());
    AesCbc::EncryptInPlace(key, iv, buffer, 3);
    engine::Bytes expected = {1, 2, 3};
    const auto cipher = AesCbc::Encrypt(key, iv, plain);
    expected.insert(expected.end(), cipher.begin(), cipher.end());
    EXPECT_EQ(buffer, expected) << length << " bytes";
  }
  engine::Bytes shortBuffer(2);
  // The start, 3, lies past the end of a 2-byte buffer.
  EXPECT_THROW(AesCbc::EncryptInPlace(key, iv, shortBuffer, 3), CryptoError);
}

TEST(AesCbcTest, RejectsBadSizesAndDamagedCipherText) {
  const engine::Bytes key(16, 1);
  const engine::Bytes iv(16, 2);
  // Nine bytes of text pad to a single 16-byte block, so dropping one byte below leaves 15, which
  // is not a whole block.
  auto cipher = AesCbc::Encrypt(key, iv, FromText("some text"));
  EXPECT_THROW(AesCbc::Encrypt(engine::Bytes(15), iv, cipher), CryptoError);
  EXPECT_THROW(AesCbc::Decrypt(key, engine::Bytes(8), cipher), CryptoError);
  EXPECT_THROW(AesCbc::Decrypt(key, iv, engine::Bytes(cipher.begin(), cipher.end() - 1)), CryptoError);
  EXPECT_THROW(AesCbc::Decrypt(key, iv, engine::Bytes{}), CryptoError);
  // A wrong key can by chance leave valid padding, so this check relies on the fixed key, IV and
  // text.
  EXPECT_THROW(AesCbc::Decrypt(engine::Bytes(16, 9), iv, cipher), CryptoError);  // wrong key: bad padding
}

TEST(SecureRandomTest, GivesTheAskedCountAndDiffersBetweenCalls) {
  const auto first = SecureRandomBytes(16);
  EXPECT_EQ(first.size(), 16u);
  // Two equal draws of 16 random bytes are possible in principle, but at odds of 1 in 2^128.
  EXPECT_NE(first, SecureRandomBytes(16));
  EXPECT_TRUE(SecureRandomBytes(0).empty());
}

}  // namespace
}  // namespace platform::crypto
