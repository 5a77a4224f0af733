/*
 * Fixes the exact text of converted names and durations, and the rounding rules of the number and
 * vector helpers.
 */
#include "framework/Scripts/Utils/StringExtensions.h"

#include <gtest/gtest.h>

#include "framework/Scripts/Utils/MathExtensions.h"
#include "framework/Scripts/Utils/VectorExtensions.h"

namespace Corvath::Utils {
namespace {

TEST(StringExtensionsTest, CamelCaseForms) {
  EXPECT_EQ(StringExtensions::CamelCaseToUnderscoredUpper("levelStarted"), "LEVEL_STARTED");
  EXPECT_EQ(StringExtensions::CamelCaseToUnderscoredUpper("LevelStarted"), "LEVEL_STARTED");
  EXPECT_EQ(StringExtensions::CamelCaseToReadable("LevelStarted"), "Level Started");
  EXPECT_EQ(StringExtensions::CamelCaseToReadable("ShowGDPRWindow"), "Show GDPR Window");
}

TEST(StringExtensionsTest, TimeStringShowsTheTwoLargestWholeUnits) {
  using std::chrono::duration;
  // 59.9 must stay "59s" and 1 day 20 hours must stay "1d", which rounding to the nearest unit
  // would break.
  const std::pair<double, const char*> cases[] = {
      {5.7, "05s"}, {59.9, "59s"}, {249, "4m 09s"}, {3 * 3600 + 7 * 60 + 30, "3h 07m"},
      {86400 + 20 * 3600, "1d 20h"}, {3 * 86400 + 5 * 3600, "3d 05h"},
  };
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(StringExtensions::TimeString(duration<double>(seconds)), text) << seconds;
  }
}

TEST(MathAndVectorExtensionsTest, RoundingRules) {
  EXPECT_EQ(MathExtensions::CeilTo(7.2f, 5), 10);
  EXPECT_EQ(MathExtensions::CeilTo(10.0f, 5), 10);
  EXPECT_TRUE(MathExtensions::IsOdd(3));
  // In C++ -3 % 2 is -1, which is not equal to 1.
  EXPECT_FALSE(MathExtensions::IsOdd(-3));
  // Ties go to the even multiple: 0.5 steps become 0 and 1.5 become 2, while -0.7 goes to -1.
  EXPECT_EQ(VectorExtensions::Round({5, 15, -7}, 10), engine::Vector3(0, 20, -10));
  EXPECT_EQ(VectorExtensions::RoundToIntValues({0.5f, 1.5f, 2.4f}), engine::Vector3(0, 2, 2));
  // In a right triangle the circumcenter is the midpoint of the hypotenuse, here between (2, 0, 0)
  // and (0, 2, 0).
  EXPECT_TRUE(engine::ApproximatelyEqual(VectorExtensions::Circumcenter({0, 0, 0}, {2, 0, 0}, {0, 2, 0}), {1, 1, 0}));
}

}  // namespace
}  // namespace Corvath::Utils
