#pragma once

#include <cstdint>
#include <mutex>

#include "engine/math/Random.h"

namespace Game {

// An integer kept masked in memory: only the value XOR a random key is stored, and the key is drawn anew
// at every read and write. Each object takes its own lock, so a reader on another thread sees a
// consistent value; it draws its keys from its own generator for the same reason.
class SneakyInt {
 public:
  SneakyInt();
  SneakyInt(const SneakyInt&) = delete;
  SneakyInt& operator=(const SneakyInt&) = delete;

  // Reading changes the key, so it is a write to the object.
  std::int32_t Get();
  void SetTo(std::int32_t value);

  // The stored parts, for tests that the plain value is never kept.
  std::int32_t Key();
  std::int32_t CachedValue();

 private:
  std::int32_t DrawKey();

  std::mutex mutex_;
  engine::Random random_;
  std::int32_t key_ = 0;
  std::int32_t cachedValue_ = 0;
};

}  // namespace Game
