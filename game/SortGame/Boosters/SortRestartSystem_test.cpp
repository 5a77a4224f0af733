/*
 * Runs the restart system on the booster rig. One test compares an untouched field, a poured one
 * and a challenge; the other adds bottles and checks that a restart removes them.
 */
#include "game/SortGame/Boosters/SortRestartSystem.h"

#include <gtest/gtest.h>

#include "game/SortGame/Boosters/AdditionalBottleSystem.h"
#include "game/SortGame/Boosters/testing/BoosterRig.h"

namespace Game {
namespace {

class SortRestartSystemTest : public ::testing::Test {
 protected:
  // Two mixed bottles and an empty one, so the pour from 0 to 2 is possible from the start.
  SortRestartSystemTest() { rig_.Build({Glass{{1, 2, -1, -1}}, Glass{{2, 1, -1, -1}}, Glass{{-1, -1, -1, -1}}}); }

  // Declared before restart_, whose initialiser takes the rig's parts.
  testing::BoosterRig rig_;
  SortRestartSystem restart_{rig_.field, rig_.controller, rig_.challenges, rig_.signals};
};

TEST_F(SortRestartSystemTest, OnlyAChangedFieldRestartsAndTheLoopIsToldEitherWay) {
  int told = 0;
  EXPECT_FALSE(restart_.CanRestart());
  restart_.RestartLevel([&] { ++told; });
  EXPECT_EQ(rig_.field->rebuilds, 0);
  EXPECT_EQ(told, 1);

  rig_.Pour(0, 2);
  EXPECT_TRUE(restart_.CanRestart());
  restart_.RestartLevel([&] { ++told; });
  EXPECT_EQ(rig_.field->rebuilds, 1);
  EXPECT_EQ(told, 2);
  // The start and the poured state are replaced by a single start state, so there is nothing to
  // restart again.
  EXPECT_EQ(rig_.model->LevelStates.size(), 1u);
  EXPECT_FALSE(restart_.CanRestart());

  // An active challenge makes a restart possible even though the field is unchanged.
  rig_.challenges->Start({1, 3, false});
  EXPECT_TRUE(restart_.CanRestart());
}

TEST_F(SortRestartSystemTest, ExtraBottlesGoWithARestart) {
  auto capability = std::make_shared<AdditionalBottleCapability>(rig_.configs, rig_.model, rig_.signals);
  capability->Initialize();
  AdditionalBottleSystem bottles{
      {rig_.configs, capability, rig_.field, rig_.model, rig_.controller, rig_.challenges, rig_.signals, rig_.ads}};
  bottles.Initialize();
  rig_.configs->AdditionalBottleConfig = {8, 4};
  bottles.SetAdditionalBottlesCount(2);
  bottles.TryGetAdditionalBottle();
  bottles.TryGetAdditionalBottle();
  // No cube was poured: the added bottles alone make the field differ from its start.
  EXPECT_TRUE(restart_.CanRestart());
  restart_.Restart();
  EXPECT_EQ(rig_.field->Field().BottleCount(), 3);
  EXPECT_EQ(rig_.model->AdditionalBottles, 0);
  EXPECT_EQ(capability->LevelCapacity(), 0);
}

}  // namespace
}  // namespace Game
