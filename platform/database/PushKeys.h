#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace platform {

// Makes the keys of new database children: 20 characters of [-0-9A-Z_a-z] whose byte order is the order
// in which they were made. The first 8 encode the milliseconds since the epoch; the last 12 are random, and
// within one millisecond each key adds one to the previous key's random part. Safe from any thread.
class PushKeys {
 public:
  static constexpr std::size_t Length = 20;
  // Ascending in byte order, so that keys sort as they were made.
  static constexpr std::string_view Alphabet = "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";

  using Milliseconds = std::function<std::int64_t()>;
  using RandomBytes = std::function<std::array<std::uint8_t, 12>()>;

  // The system's wall clock and its cryptographic generator.
  PushKeys();
  PushKeys(Milliseconds now, RandomBytes random);

  std::string Next();
  // True for a key of this form (the checks of paths use it for every segment).
  static bool IsKeyCharacter(char c);

 private:
  Milliseconds now_;
  RandomBytes random_;
  std::mutex mutex_;
  std::int64_t lastTime_ = -1;
  std::array<std::uint8_t, 12> lastRandom_{};
};

}  // namespace platform
