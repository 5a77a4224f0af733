/*
 * Checks when the hint asks for an ad and which levels offer one at all. The fixture drives the
 * system by signals on the rig's bus and collects the HintViews of each ColorHintOpened in views_,
 * so a test can tell both whether the hint opened and which opening it was.
 */
#include "game/SortGame/Boosters/ColorHintSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/SortGame/Boosters/testing/BoosterRig.h"

namespace Game {
namespace {

using Corvath::Ads::AdResult;
using ::testing::ElementsAre;

class ColorHintSystemTest : public ::testing::Test {
 protected:
  // The configs are filled before InitializeHome fires because composing copies them, and
  // Initialize comes before it so that the signal finds its subscriber.
  ColorHintSystemTest() {
    rig_.configs->ColorHintsConfig.ColorHints = {ColorHint{"sortlevel_0003", {4, 1}}};
    rig_.configs->ColorHintsConfig.SortColorHintsConfig = ModeColorHintsConfig{true, 3, {}};
    hints_.Initialize();
    rig_.signals->Fire<Flow::InitializeHome>();
    opened_ =
        rig_.signals->Subscribe<ColorHintOpened>([this](const ColorHintOpened& o) { views_.push_back(o.HintViews); });
    rig_.Build({Glass{{1, 4, -1, -1}}, Glass{{4, 1, -1, -1}}, Glass{{-1, -1, -1, -1}}});
    rig_.signals->Fire<LevelStarted>();
  }

  testing::BoosterRig rig_;
  ColorHintSystem hints_{{rig_.configs, rig_.field, rig_.levels, rig_.challenges, rig_.challenges, rig_.signals,
                          rig_.ads, nullptr, nullptr}};
  std::vector<int> views_;
  engine::Subscription opened_;
};

TEST_F(ColorHintSystemTest, TheFirstUseCostsAnAdLaterOnesAndARestartDoNot) {
  const auto resumed = rig_.Count<ResumeInput>();
  // An ad that does not end as Watched opens nothing and buys nothing, but input must come back
  // exactly once.
  rig_.ads->rewardedResult = AdResult::NULL_;
  hints_.TryGetHint();
  EXPECT_TRUE(views_.empty());
  EXPECT_EQ(*resumed, 1);

  rig_.ads->rewardedResult = AdResult::Watched;
  hints_.TryGetHint();
  hints_.TryGetHint();
  rig_.signals->Fire<LevelRestarted>();
  hints_.TryGetHint();
  // Two openings count 1 and 2, then the restart sets the count back, giving 1. The two ads are
  // the failed one and the watched one.
  EXPECT_THAT(views_, ElementsAre(1, 2, 1));
  EXPECT_THAT(rig_.ads->shownRewarded, ElementsAre("ColorsHintSort", "ColorsHintSort"));
  EXPECT_THAT(*hints_.GetCurrColorHint(), ElementsAre(4, 1));

  // A newly started level forgets the purchase, so the third ad is shown.
  rig_.signals->Fire<LevelStarted>();
  hints_.TryGetHint();
  EXPECT_EQ(rig_.ads->shownRewarded.size(), 3u);
}

// No ad is ever paid for a hint the window could not show.
TEST_F(ColorHintSystemTest, ALevelWithoutAnEntryOffersNoHint) {
  LevelContent other = rig_.field->Content();
  other.LevelId = "SortLevel_0004";
  rig_.field->Load(other);
  EXPECT_FALSE(hints_.IsColorHintForCurrLevelExists());
  hints_.TryGetHint();
  EXPECT_TRUE(rig_.ads->shownRewarded.empty());

  // The entry is written "sortlevel_0003", so this also checks that the id is matched without
  // regard to case.
  rig_.field->Load(LevelContent{"SortLevel_0003", 3, {Glass{{1, -1, -1, -1}}}, 0, {}, 0});
  EXPECT_TRUE(hints_.IsColorHintForCurrLevelExists());
  rig_.challenges->Start({1, 3, false});  // its mode is not known without the challenges feature
  EXPECT_FALSE(hints_.IsColorHintForCurrLevelExists());
}

}  // namespace
}  // namespace Game
