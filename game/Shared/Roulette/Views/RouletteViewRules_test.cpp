/*
 * Pins the view rules at their boundaries: sector middles, the button with and without spins, and
 * amounts at and just above their thresholds.
 */
#include "game/Shared/Roulette/Views/RouletteViewRules.h"

#include <gtest/gtest.h>

#include <string>

namespace Game::RouletteViewRules {
namespace {

TEST(RouletteSectorViews, EachSectorsViewFacesItsMiddle) {
  // With 45-degree sectors these are the first, a middle and the last of eight, at 22.5, 157.5 and
  // 337.5.
  for (const int sector : {0, 3, 7}) {
    EXPECT_FLOAT_EQ(SectorViewAngle(sector, 45), 22.5f + 45.0f * static_cast<float>(sector));
  }
}

TEST(RouletteOpenButton, IndicatorShowsTheSpinsLeftAndWhetherTheNextIsFree) {
  const OpenButtonLook three = OpenButtonLookFor(true, 3, 1);
  EXPECT_TRUE(three.shown && three.activeIcon && three.indicatorShown && three.freeIndicator);
  EXPECT_EQ(three.indicatorText, "3");

  const OpenButtonLook two = OpenButtonLookFor(true, 2, 0);
  EXPECT_TRUE(two.shown && two.activeIcon && two.indicatorShown);
  EXPECT_FALSE(two.freeIndicator);
  EXPECT_EQ(two.indicatorText, "2");

  const OpenButtonLook none = OpenButtonLookFor(true, 0, 0);
  EXPECT_TRUE(none.shown);
  EXPECT_FALSE(none.activeIcon || none.indicatorShown);

  // Spins left do not matter while the roulette is inactive.
  EXPECT_FALSE(OpenButtonLookFor(false, 3, 1).shown);
}

TEST(RouletteAmounts, WheelAndResultTexts) {
  // Guards the shortest float form; std::to_string would give "150.899994".
  EXPECT_EQ(SectorText(150.9f), "150.9");
  EXPECT_EQ(SectorText(150), "150");
  EXPECT_EQ(SectorText(1), "");
  // Coins show from 1 on (their least shown amount is 0); an undo of 1 shows nothing.
  EXPECT_EQ(ResultText(1, 0), "1");
  // The comparison is strict, so a count equal to the minimum stays hidden.
  EXPECT_EQ(ResultText(1, 1), "");
  EXPECT_EQ(ResultText(2, 1), "2");
  EXPECT_EQ(FillPattern("x{0}", "150"), "x150");
  EXPECT_EQ(FillPattern("no pattern", "150"), "no pattern");
}

}  // namespace
}  // namespace Game::RouletteViewRules
