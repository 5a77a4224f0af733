/*
 * Checks that nested scopes restore the slot in reverse order and that a thread_local slot set on
 * one thread leaves another's untouched.
 */
#include "engine/core/CurrentScope.h"

#include <gtest/gtest.h>

#include <thread>

namespace engine {
namespace {

thread_local int* currentNumber = nullptr;

TEST(CurrentScopeTest, NestedScopesGiveTheSlotBackInTurn) {
  int outer = 1;
  int inner = 2;
  {
    CurrentScope<int> first(currentNumber, outer);
    EXPECT_EQ(currentNumber, &outer);
    {
      CurrentScope<int> second(currentNumber, inner);
      EXPECT_EQ(currentNumber, &inner);
    }
    EXPECT_EQ(currentNumber, &outer);
  }
  // The first scope saved null, so null comes back.
  EXPECT_EQ(currentNumber, nullptr);
}

TEST(CurrentScopeTest, AThreadLocalSlotIsCurrentOnItsOwnThreadOnly) {
  int mine = 1;
  int theirs = 2;
  CurrentScope<int> scope(currentNumber, mine);
  // Both start non-null, so the null checks after the join pass only if the other thread wrote
  // what it saw.
  int* seenThere = &mine;
  int* seenAfter = &mine;
  std::thread other([&] {
    seenThere = currentNumber;
    { CurrentScope<int> own(currentNumber, theirs); }
    seenAfter = currentNumber;
  });
  other.join();
  EXPECT_EQ(seenThere, nullptr);
  EXPECT_EQ(seenAfter, nullptr);
  EXPECT_EQ(currentNumber, &mine);
}

}  // namespace
}  // namespace engine
