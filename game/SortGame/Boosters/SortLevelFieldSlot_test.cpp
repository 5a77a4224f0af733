/*
 * Checks that the slot throws while empty, forwards to the view registered last, and is empty
 * again once that view leaves.
 */
#include "game/SortGame/Boosters/SortLevelFieldSlot.h"

#include <gtest/gtest.h>

#include "game/SortGame/Boosters/testing/BoosterRig.h"

namespace Game {
namespace {

TEST(SortLevelFieldSlotTest, ForwardsToTheRegisteredViewOnly) {
  SortLevelFieldSlot slot;
  EXPECT_FALSE(slot.HasLevel());
  EXPECT_THROW(slot.Rebuild(), std::logic_error);

  testing::TestSortLevelField old;
  testing::TestSortLevelField current;
  current.Load(LevelContent{"SortLevel_0001", 1, {Glass{{1, -1, -1, -1}}}, 0, {}, 0});
  old.Load(current.Content());
  slot.Register(old);
  slot.Register(current);
  // The old view leaves after the new one registered, as in a level change; its late call must not
  // clear the slot.
  slot.Unregister(old);
  ASSERT_TRUE(slot.HasLevel());
  slot.Rebuild();
  EXPECT_EQ(current.rebuilds, 1);
  slot.Unregister(current);
  EXPECT_FALSE(slot.HasLevel());
}

}  // namespace
}  // namespace Game
