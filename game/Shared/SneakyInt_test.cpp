#include "game/Shared/SneakyInt.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(SneakyIntTest, AValueStaysAcrossReadsWhileItsKeyIsDrawnAnew) {
  SneakyInt value;
  EXPECT_EQ(value.Get(), 0);
  value.SetTo(7);
  int keyChanges = 0;
  for (int read = 0; read < 5; ++read) {
    const int key = value.Key();
    EXPECT_EQ(value.Get(), 7);
    if (value.Key() != key) ++keyChanges;
    EXPECT_EQ(value.CachedValue() ^ value.Key(), 7);
  }
  EXPECT_GE(keyChanges, 4);  // a new key may repeat an old one, rarely
  value.SetTo(-2147483647 - 1);
  EXPECT_EQ(value.Get(), -2147483647 - 1);
}

}  // namespace
}  // namespace Game
