/*
 * Checks the text and kind name of each parameter alternative, the conversion of decimals to
 * double, and the order and lookup rules of the map.
 */
#include "framework/analytics/ParameterValue.h"

#include <gtest/gtest.h>

#include <limits>

namespace Corvath::Analytics {
namespace {

TEST(ParameterValue, TextForms) {
  struct Case {
    ParameterValue value;
    std::string text;
    std::string_view kind;
  };
  // The datetime row shows the offset at work: the instant is 12:00 UTC and two hours are added
  // before the date is split, giving 14:00. The smallest 64-bit value is here because its
  // magnitude does not fit the signed type.
  const Case cases[] = {
      {std::monostate{}, "", "absent"},
      {std::int32_t{-7}, "-7", "int"},
      {std::int64_t{90'000'000'000}, "90000000000", "long"},
      {1.5F, "1.5", "float"},
      {0.1, "0.1", "double"},
      {Decimal{3330, 2}, "33.30", "decimal"},
      {Decimal{-5, 3}, "-0.005", "decimal"},
      {Decimal{std::numeric_limits<std::int64_t>::min(), 0}, "-9223372036854775808", "decimal"},
      {true, "True", "bool"},
      {false, "False", "bool"},
      {std::string("Sort"), "Sort", "string"},
      {EnumName{"Mordane"}, "Mordane", "enum"},
      {Currencies::Amount(1234.0), "1.23k", "amount"},
      {DateTime{1'798'459'200, 2 * 3600}, "12/28/2026 14:00:00", "datetime"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToText(c.value), c.text);
    EXPECT_EQ(KindName(c.value), c.kind);
  }
}

TEST(ParameterValue, DecimalBecomesTheNearestDouble) {
  EXPECT_EQ(Decimal({99, 2}).ToDouble(), 0.99);
  EXPECT_EQ(Decimal({10000, 2}).ToDouble(), 100.0);
}

TEST(ParameterValue, MapKeepsFirstPositionWhenAKeyIsAddedAgain) {
  // Add returns an lvalue, so this Build answers a reference into the temporary builder. The map
  // must be a copy, as a reference would dangle after this statement.
  const ParameterMap map = Parameters::Value().Add("a", 1).Add("b", "x").Add("a", 2).Build();
  ASSERT_EQ(map.size(), 2U);
  EXPECT_EQ(map.begin()->first, "a");
  EXPECT_EQ(std::get<std::int32_t>(map.begin()->second), 2);
  ASSERT_NE(map.Find("b"), nullptr);
  EXPECT_EQ(std::get<std::string>(*map.Find("b")), "x");
  EXPECT_EQ(map.Find("c"), nullptr);
}

}  // namespace
}  // namespace Corvath::Analytics
