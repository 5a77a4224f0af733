#include "game/Shared/Views/Windows/RouletteAdditionalLevelRewardView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

TEST(RouletteSpansTest, SegmentsLieSideBySideInTheirShareOfTheBar) {
  RouletteSpans spans;
  spans.Build({20, 30, 50}, 500);
  EXPECT_THAT(spans.Spans(), ElementsAre(Pair(0, 100), Pair(100, 250), Pair(250, 500)));
}

TEST(RouletteSpansTest, TheArrowReadsTheFirstSegmentHoldingIt) {
  const std::vector<int> multipliers{2, 3, 5};
  struct Case {
    std::vector<float> areas;
    float position;
    int multiplier;
  };
  for (const Case& c : {Case{{20, 30, 50}, 50, 2},
                        // On the border of the second and third spans: the second, first in order.
                        Case{{20, 30, 50}, 250, 3}, Case{{20, 30, 50}, 500, 5},
                        // Beyond every span, before the bar, and where areas short of 100 % leave no segment.
                        Case{{20, 30, 50}, 501, 1}, Case{{20, 30, 50}, -1, 1}, Case{{20, 30}, 400, 1},
                        // More areas than multipliers: the segment without one reads 1.
                        Case{{20, 30, 20, 30}, 400, 1}}) {
    RouletteSpans spans;
    spans.Build(c.areas, 500);
    EXPECT_EQ(spans.MultiplierAt(c.position, multipliers), c.multiplier) << "at " << c.position;
  }
}

}  // namespace
}  // namespace Game
