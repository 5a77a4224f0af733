/*
 * Counts covered cubes through a build, a pour and an undo, then checks that none are covered in a
 * challenge or after leaving for home. SwitchToSort is fired before the level is built, since the
 * system has to be listening by then.
 */
#include "game/SortGame/Boosters/CubeHidingSystem.h"

#include <gtest/gtest.h>

#include "game/SortGame/Boosters/UndoSystem.h"
#include "game/SortGame/Boosters/testing/BoosterRig.h"

namespace Game {
namespace {

class CubeHidingSystemTest : public ::testing::Test {
 protected:
  CubeHidingSystemTest() { hiding_.Initialize(); }

  void Build() { rig_.Build({Glass{{1, 2, 3, 3}}, Glass{{2, -1, -1, -1}}, Glass{{-1, -1, -1, -1}}}, 0, true); }

  testing::BoosterRig rig_;
  CubeHidingSystem hiding_{rig_.field, rig_.pours, rig_.challenges, rig_.signals};
};

TEST_F(CubeHidingSystemTest, HiddenPlainLevelsCoverAllButTheTopCubes) {
  rig_.signals->Fire<Flow::SwitchToSort>();
  Build();
  // The first bottle hides 1, 2 and 3 under its top 3; the single cube of the second is itself a
  // top one.
  EXPECT_EQ(rig_.field->Covers().CoveredCount(), 3);
  // The pour uncovers the cube it leaves on top; an undo's pour covers nothing again.
  rig_.Pour(0, 2);
  // Both 3s have left, so 2 is uncovered on top and just 1 stays covered.
  EXPECT_EQ(rig_.field->Covers().CoveredCount(), 1);
  rig_.configs->UndoConfig.defaultUndoCount = 1;
  UndoSystem undo{
      {rig_.configs, rig_.field, rig_.model, rig_.controller, rig_.levels, rig_.challenges, rig_.signals, nullptr}};
  undo.Initialize();
  undo.Undo();
  rig_.pours->Raise(SortCubesTaken{2, 0, 2});
  EXPECT_EQ(rig_.field->Covers().CoveredCount(), 1);
}

TEST_F(CubeHidingSystemTest, NothingIsCoveredInChallengesOrAfterLeaving) {
  rig_.challenges->Start({1, 3, false});
  rig_.signals->Fire<Flow::SwitchToSort>();
  Build();
  EXPECT_EQ(rig_.field->Covers().CoveredCount(), 0);

  rig_.challenges->active = false;
  rig_.signals->Fire<Flow::SwitchToSort>();
  // Leaving ends the subscriptions made on entry, so the next build lays no covers.
  rig_.signals->Fire<SwitchingToHome>();
  Build();
  EXPECT_EQ(rig_.field->Covers().CoveredCount(), 0);
}

}  // namespace
}  // namespace Game
