/*
 * Checks the weight ranges, removal, filtering and empty result of the map, then RandomPicker on
 * top of it and the log colour tags.
 */
#include "framework/Shared/Tools/WeightedMap.h"

#include <string>

#include <gtest/gtest.h>

#include "framework/Shared/Tools/RandomPicker.h"
#include "framework/Shared/Tools/StringLogExtensions.h"

namespace Corvath::Tools {
namespace {

TEST(WeightedMapTest, DrawsFallInTheItemsWeightRanges) {
  engine::Random random(1);
  WeightedMap<std::string> map(random);
  map.Add("a", 3);
  map.Add("zero", 0);
  map.Add("b");
  // 3 + 0 + 1: "a" owns draws 0 to 2, "b" owns 3, and "zero" has the empty range [3,3).
  EXPECT_EQ(map.Ceil(), 4);
  for (int draw = 0; draw < 3; ++draw) EXPECT_EQ(map.Pick(draw), "a");
  EXPECT_EQ(map.Pick(3), "b");
  for (int i = 0; i < 200; ++i) EXPECT_NE(map.Get(), "zero");

  auto onlyB = map.Where([](const std::string& item) { return item == "b"; });
  // The copy's ceiling is 1, so 0 is the one possible draw.
  EXPECT_EQ(onlyB->Get(), "b");
}

TEST(WeightedMapTest, RemoveDropsTheLaterPairAndEmptyAnswersDefault) {
  engine::Random random(1);
  WeightedMap<int> map(random);
  map.Add(7, 1);
  map.Add(8, 2);
  map.Add(7, 5);
  // Two pairs hold 7; the later one, with weight 5, goes and the first keeps its weight of 1.
  map.Remove(7);
  EXPECT_EQ(map.GetTuples(), (std::vector<std::pair<int, int>>{{7, 1}, {8, 2}}));
  EXPECT_EQ(map.ToString(), "WeightedMap :tuples=[(7, 1), (8, 2)]");
  map.Clear();
  // With no ranges left, Pick falls through to int{}, which is 0.
  EXPECT_EQ(map.Get(), 0);
}

TEST(WeightedMapTest, PickerSkipsExcludedAndEndsWhenNothingIsLeft) {
  engine::Random random(3);
  WeightedMap<int> map(random);
  map.Add(1);
  map.Add(2);
  RandomPicker<int> picker(map);
  picker.Exclude(1);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(picker.Get(), 2);
  picker.Exclude(2);
  // With both items excluded the picker answers nullopt, whereas the map itself answers T{} when
  // empty.
  EXPECT_EQ(picker.Get(), std::nullopt);
  picker.Reset();
  EXPECT_TRUE(picker.Get().has_value());
}

TEST(StringLogExtensionsTest, ColourTags) {
  EXPECT_EQ(StringLogExtensions::ToYellow("x"), "<color=#FFEB04>x</color>");
  // 0.5 * 255 is 127.5, cut to 127 or 7F; the alpha of 0.2 leaves no trace.
  EXPECT_EQ(StringLogExtensions::ToColor("y", engine::Color{1.0f, 0.5f, 0.0f, 0.2f}), "<color=#FF7F00>y</color>");
}

}  // namespace
}  // namespace Corvath::Tools
