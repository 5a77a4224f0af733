/*
 * Checks the range helpers on ordinary, single-element and empty input. The pick test seeds the
 * shared generator first, which makes its counts repeatable, while the shuffle test compares
 * sorted contents and so holds for whatever order comes out.
 */
#include "framework/Scripts/Utils/EnumerableExtensions.h"

#include <algorithm>
#include <list>
#include <map>
#include <string>

#include <gtest/gtest.h>

namespace Corvath::Utils {
namespace {

TEST(EnumerableExtensionsTest, RandomElementPicksEveryElementAndRefusesEmpty) {
  engine::Random::Shared().InitState(7);
  const std::vector<int> one{42};
  EXPECT_EQ(EnumerableExtensions::RandomElement(one), 42);

  const std::vector<char> three{'a', 'b', 'c'};
  std::map<char, int> counts;
  for (int i = 0; i < 3000; ++i) ++counts[EnumerableExtensions::RandomElement(three)];
  // 3000 draws over three elements should give about 1000 each. The standard deviation is near 26,
  // so a margin of 150 leaves room for chance but catches an element that is skipped or favoured.
  for (char c : three) EXPECT_NEAR(counts[c], 1000, 150) << c;

  const std::list<int> sequence{5};
  EXPECT_EQ(EnumerableExtensions::RandomElement(sequence), 5);
  try {
    (void)EnumerableExtensions::RandomElement(std::list<int>{});
    FAIL();
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "The source sequence is empty.");
  }
  EXPECT_THROW((void)EnumerableExtensions::RandomElement(std::vector<int>{}), std::logic_error);
}

TEST(EnumerableExtensionsTest, ShuffleCopiesAndKeepsEveryElement) {
  const std::vector<int> input{1, 2, 3, 4, 5, 6, 7, 8};
  auto shuffled = EnumerableExtensions::Shuffle(input);
  EXPECT_EQ(input, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // Sorting takes the random order away, so equality with the input shows that nothing was lost or
  // doubled.
  std::ranges::sort(shuffled);
  EXPECT_EQ(shuffled, input);
  EXPECT_TRUE(EnumerableExtensions::Shuffle(std::vector<int>{}).empty());
  EXPECT_EQ(EnumerableExtensions::Shuffle(std::vector<int>{9}), std::vector<int>{9});
}

TEST(EnumerableExtensionsTest, MaxByKeepsTheFirstOfEqualsAndAsStringJoins) {
  const std::vector<std::pair<std::string, int>> items{{"a", 1}, {"b", 3}, {"c", 3}};
  EXPECT_EQ(EnumerableExtensions::MaxBy(items, [](const auto& item) { return item.second; }).first, "b");
  EXPECT_THROW((void)EnumerableExtensions::MaxBy(std::vector<int>{}, [](int x) { return x; }), std::logic_error);
  EXPECT_EQ(EnumerableExtensions::AsString(items, [](const auto& item) { return item.first; }), "a, b, c");
}

}  // namespace
}  // namespace Corvath::Utils
