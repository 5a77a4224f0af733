/*
 * Runs the reminder on test engine time with a delay of 2 seconds, the real bottle system and taps
 * that arrive through SortFieldTapSource. The tests count Remind signals to show that a tap
 * restarts the wait, that one wait reminds once, and that tutorial levels and a full set of
 * bottles give none.
 */
#include "game/SortGame/Boosters/SortAFKReminder.h"

#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "framework/Shared/Input/testing/CountingInput.h"
#include "game/SortGame/Boosters/SortFieldTapSource.h"
#include "game/SortGame/Boosters/testing/BoosterRig.h"

namespace Game {
namespace {

class SortAFKReminderTest : public ::testing::Test {
 protected:
  // The reminder is initialized before SwitchToSort, the signal that makes it subscribe to
  // LevelStarted, taps and the rest.
  SortAFKReminderTest() {
    engine_.Frame();
    rig_.configs->AdditionalBottleConfig = {8, 4};
    capability_->Initialize();
    bottles_->Initialize();
    reminder_.Initialize();
    rig_.signals->Fire<Flow::SwitchToSort>();
    rig_.Build({Glass{{1, 2, -1, -1}}, Glass{{2, 1, -1, -1}}});
  }

  engine::testing::TestEngine engine_{0.25};
  testing::BoosterRig rig_;
  std::shared_ptr<AFKReminderSettings> settings_ = std::make_shared<AFKReminderSettings>(AFKReminderSettings{0, 2.0f});
  std::shared_ptr<AdditionalBottleCapability> capability_ =
      std::make_shared<AdditionalBottleCapability>(rig_.configs, rig_.model, rig_.signals);
  std::shared_ptr<AdditionalBottleSystem> bottles_ =
      std::make_shared<AdditionalBottleSystem>(AdditionalBottleSystemParts{
          rig_.configs, capability_, rig_.field, rig_.model, rig_.controller, rig_.challenges, rig_.signals, rig_.ads});
  SortAFKReminder reminder_{settings_, rig_.levels, bottles_, rig_.pours, rig_.challenges, rig_.signals};
  std::shared_ptr<VelloricGames::Input::testing::CountingInput> input_ =
      std::make_shared<VelloricGames::Input::testing::CountingInput>();
  SortFieldTapSource taps_{input_, rig_.pours};
  std::shared_ptr<int> reminds_ = rig_.Count<Remind>();
};

TEST_F(SortAFKReminderTest, EachTapRestartsTheFullDelay) {
  rig_.signals->Fire<LevelStarted>();
  engine_.Seconds(1.5);
  input_->OnTap().Invoke(engine::Vector2{10, 10});  // a tap anywhere, taken by the field or not
  // Three seconds have passed since the start but only 1.5 since the tap, so the delay of 2 is not
  // reached; the next 0.75 brings it to 2.25.
  engine_.Seconds(1.5);
  EXPECT_EQ(*reminds_, 0);
  engine_.Seconds(0.75);
  EXPECT_EQ(*reminds_, 1);
  // The delayed call does not repeat, so more idle time adds no second reminder.
  engine_.Seconds(5);
  EXPECT_EQ(*reminds_, 1);

  // The click starts a new wait and LevelCompleting kills it, so 3 seconds later the count is
  // unchanged.
  rig_.signals->Fire<RemindedButtonClicked>();
  rig_.signals->Fire<LevelCompleting>();
  engine_.Seconds(3);
  EXPECT_EQ(*reminds_, 1);
}

TEST_F(SortAFKReminderTest, NeverOnTutorialLevelsNorAtTheBottleMaximum) {
  rig_.levels->tutorial = true;
  rig_.signals->Fire<LevelStarted>();
  engine_.Seconds(3);
  EXPECT_EQ(*reminds_, 0);

  rig_.levels->tutorial = false;
  rig_.configs->AdditionalBottleConfig = {4, 4};
  bottles_->SetAdditionalBottlesCount(1);
  rig_.signals->Fire<LevelStarted>();
  // With no further bottle allowed, TryStart ends in Stop, so even a wait begun by LevelStarted
  // comes to nothing.
  bottles_->TryGetAdditionalBottle();
  engine_.Seconds(3);
  EXPECT_EQ(*reminds_, 0);
}

}  // namespace
}  // namespace Game
