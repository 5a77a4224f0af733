#include "game/SortGame/Rules/AdditionalBottleParts.h"

#include <limits>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Game {
namespace {

using ::testing::ElementsAreArray;

// The extra bottles' slot counts after each use, as long as a use is possible.
std::vector<std::vector<int>> Uses(int perUse, int maxOnLevel, int used = 0) {
  std::vector<std::vector<int>> after;
  std::vector<int> bottles;
  if (used > 0) bottles.push_back(used);
  while (AdditionalBottleParts::CanIncrease(used, maxOnLevel) && after.size() < 20) {
    const AdditionalBottlePlan plan = AdditionalBottleParts::Plan(used, perUse, maxOnLevel);
    if (plan.widen > 0) bottles.back() += plan.widen;
    bottles.insert(bottles.end(), plan.newBottles.begin(), plan.newBottles.end());
    int slots = 0;
    for (const int size : bottles) slots += size;
    // The parts added always equal the level's total, which never passes the maximum.
    EXPECT_EQ(slots, plan.total);
    EXPECT_LE(plan.total, maxOnLevel);
    used = plan.total;
    after.push_back(bottles);
  }
  return after;
}

TEST(AdditionalBottleParts, UsesWidenTheLastBottleThenAddNewOnes) {
  struct Case {
    std::string name;
    int perUse;
    int maxOnLevel;
    int used;
    std::vector<std::vector<int>> after;
  };
  const Case cases[] = {
      {"one part a use", 1, 8, 0, {{1}, {2}, {3}, {4}, {4, 1}, {4, 2}, {4, 3}, {4, 4}}},
      {"two parts", 2, 8, 0, {{2}, {4}, {4, 2}, {4, 4}}},
      {"eight parts add two bottles", 8, 8, 0, {{4, 4}}},
      {"four onto a half bottle", 4, 8, 2, {{4, 2}, {4, 4}}},
      {"whole bottles", 4, 8, 0, {{4}, {4, 4}}},
      // Widening stops at the maximum: a 3-slot bottle, not a 4-slot one past it.
      {"two parts within three", 2, 3, 0, {{2}, {3}}},
      {"more than the maximum at once", 6, 5, 0, {{4, 1}}},
      {"no parts per use counts as one", 0, 2, 0, {{1}, {2}}},
      {"negative parts per use counts as one", -3, 1, 0, {{1}}},
      {"maximum 0", 4, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THAT(Uses(c.perUse, c.maxOnLevel, c.used), ElementsAreArray(c.after));
  }
}

TEST(AdditionalBottleParts, ExtremeValuesNeitherOverflowNorPassTheMaximum) {
  const int big = std::numeric_limits<int>::max();
  const AdditionalBottlePlan plan = AdditionalBottleParts::Plan(7, big, 8);
  EXPECT_EQ(plan.total, 8);
  EXPECT_EQ(plan.widen, 1);
  EXPECT_TRUE(plan.newBottles.empty());
  // Parts beyond the maximum (a use without the availability check) add nothing.
  EXPECT_EQ(AdditionalBottleParts::Plan(8, 4, 8).total, 8);
  EXPECT_TRUE(AdditionalBottleParts::Plan(8, 4, 8).newBottles.empty());
  EXPECT_EQ(AdditionalBottleParts::AdParts(4, 3, 8), 8);
  EXPECT_EQ(AdditionalBottleParts::AdParts(big, big, 8), 8);
  EXPECT_EQ(AdditionalBottleParts::AdParts(-4, 1, 8), 0);
  EXPECT_EQ(AdditionalBottleParts::AdParts(2, 1, 8), 2);
}

TEST(AdditionalBottleParts, ApplyWidensTheLastBottleAndAppendsEmptyOnes) {
  SortField field({Glass{{3, 3, -1, -1}}, Glass{{3, 3, -1, -1}}});
  AdditionalBottleParts::Apply(field, AdditionalBottleParts::Plan(0, 2, 8));
  AdditionalBottleParts::Apply(field, AdditionalBottleParts::Plan(2, 4, 8));
  ASSERT_EQ(field.BottleCount(), 4);
  EXPECT_EQ(field.Bottles()[2].MaxStackSize(), 4);
  EXPECT_EQ(field.Bottles()[2].LevelStackSize(), 4);
  EXPECT_EQ(field.Bottles()[3].MaxStackSize(), 2);
  EXPECT_TRUE(field.Bottles()[3].Empty());
  // A full-sized extra bottle takes a level's run like any other bottle.
  field.Move(0, 2, false);
  field.Move(1, 2, false);
  EXPECT_TRUE(field.Bottles()[2].Completed());
}

}  // namespace
}  // namespace Game
