#include "platform/database/PushKeys.h"

#include <chrono>

#include "platform/crypto/SecureRandom.h"

namespace platform {
namespace {

std::int64_t SystemMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::array<std::uint8_t, 12> SecureRandomDigits() {
  const engine::Bytes bytes = crypto::SecureRandomBytes(12);
  std::array<std::uint8_t, 12> digits{};
  for (std::size_t i = 0; i < digits.size(); ++i) digits[i] = bytes[i] % 64;
  return digits;
}

// Adds one to the digits (base 64, most significant first); false when they wrapped past all 63s to zeros.
bool Increment(std::array<std::uint8_t, 12>& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] < 63) {
      ++digits[i];
      return true;
    }
    digits[i] = 0;
  }
  return false;
}

}  // namespace

PushKeys::PushKeys() : PushKeys(SystemMilliseconds, SecureRandomDigits) {}

PushKeys::PushKeys(Milliseconds now, RandomBytes random) : now_(std::move(now)), random_(std::move(random)) {}

bool PushKeys::IsKeyCharacter(char c) { return Alphabet.find(c) != std::string_view::npos; }

std::string PushKeys::Next() {
  std::lock_guard lock(mutex_);
  std::int64_t time = now_();
  // A clock that steps back keeps the keys in order: they go on from the last time used, and a random part
  // that runs over moves the time on by one millisecond.
  if (time <= lastTime_) {
    time = Increment(lastRandom_) ? lastTime_ : lastTime_ + 1;
  } else {
    lastRandom_ = random_();
    for (auto& digit : lastRandom_) digit %= 64;
  }
  lastTime_ = time;
  std::string key(Length, '-');
  for (std::size_t i = 8; i-- > 0;) {
    key[i] = Alphabet[static_cast<std::size_t>(time % 64)];
    time /= 64;
  }
  for (std::size_t i = 0; i < lastRandom_.size(); ++i) key[8 + i] = Alphabet[lastRandom_[i]];
  return key;
}

}  // namespace platform
