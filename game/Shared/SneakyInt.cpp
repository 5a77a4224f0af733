/*
 * Stores an integer as a key and a masked value whose XOR gives it back, replacing both under one
 * lock.
 */
#include "game/Shared/SneakyInt.h"

#include <limits>

namespace Game {

SneakyInt::SneakyInt() {
  key_ = DrawKey();
  // Equal parts XOR to 0, so a new object reads as 0.
  cachedValue_ = key_;
}

std::int32_t SneakyInt::Get() {
  const std::lock_guard lock(mutex_);
  const std::int32_t value = cachedValue_ ^ key_;
  key_ = DrawKey();
  cachedValue_ = value ^ key_;
  return value;
}

void SneakyInt::SetTo(std::int32_t value) {
  const std::lock_guard lock(mutex_);
  key_ = DrawKey();
  cachedValue_ = value ^ key_;
}

std::int32_t SneakyInt::Key() {
  const std::lock_guard lock(mutex_);
  return key_;
}

std::int32_t SneakyInt::CachedValue() {
  const std::lock_guard lock(mutex_);
  return cachedValue_;
}

// Locks nothing itself: Get and SetTo call it with the mutex held.
std::int32_t SneakyInt::DrawKey() {
  return random_.Range(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
}

}  // namespace Game
