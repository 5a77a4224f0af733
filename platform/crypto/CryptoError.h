#pragma once

#include <stdexcept>
#include <string>

namespace platform::crypto {

// A cryptographic operation that could not be done: bad key or IV size, wrong key, damaged cipher text.
class CryptoError : public std::runtime_error {
 public:
  explicit CryptoError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform::crypto
