/*
 * Pins down the short text form, the ordering and the int conversion of Amount at their edges:
 * rounding across a suffix step, the end of the suffix table, negative values and non-finite ones.
 */
#include "framework/Currencies/Amount.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace Corvath::Currencies {
namespace {

struct ShortFormCase {
  double value;
  const char* text;
};

TEST(AmountTest, ShortFormFollowsTheMagnitudeTable) {
  // 999.9 is below 1000 and is truncated, not rounded. 999.5e3 scales to 999.5, which rounds to
  // the even 1000 and so moves on to "1.00M", while 999.499e3 rounds to 999 and stays at "k". The
  // last suffix stands for 1e45, so 9.995e47 runs past it.
  const ShortFormCase cases[] = {
      {0, "0"},           {999, "999"},         {999.9, "999"},       {999.6, "999"},
      {1000, "1.00k"},    {1234, "1.23k"},      {1500, "1.50k"},      {9999, "10.00k"},
      {999.499e3, "999.50k"}, {999.5e3, "1.00M"}, {999999, "1.00M"},  {1234567, "1.23M"},
      {2.5e9, "2.50B"},   {1e45, "1.00Gg"},     {9.995e47, "Infinity"}, {1e60, "Infinity"},
      {-1500, "-1500"},   {-0.5, "0"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(Amount(value).ToString(), text) << value;
  }
}

TEST(AmountTest, NonFiniteValuesEndInsteadOfLooping) {
  EXPECT_EQ(Amount(std::numeric_limits<double>::infinity()).ToString(), "Infinity");
  EXPECT_EQ(Amount(std::nan("")).ToString(), "Infinity");
  // Negative infinity is below 1000, so it takes the whole-number path and is clamped there.
  EXPECT_EQ(Amount(-std::numeric_limits<double>::infinity()).ToString(), std::to_string(std::numeric_limits<int>::min()));
}

TEST(AmountTest, ComparesAndConvertsByTheDoubleValue) {
  EXPECT_EQ(Amount(1), Amount(1.0));
  EXPECT_LT(Amount(5), Amount(7));
  EXPECT_EQ(Amount(5).CompareTo(Amount(7)), -1);
  EXPECT_EQ(Amount(7).CompareTo(Amount(7)), 0);
  EXPECT_EQ(Amount(2) + Amount(0.5), Amount(2.5));
  EXPECT_EQ(Amount(3) * 2.0 - Amount(1), Amount(5));
  // Truncation goes toward zero; rounding down would give -3.
  EXPECT_EQ(AmountExt::ToInt(Amount(-2.9)), -2);
  EXPECT_EQ(AmountExt::ToInt(Amount(1e12)), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace Corvath::Currencies
