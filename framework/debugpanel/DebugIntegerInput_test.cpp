/*
 * Checks both readers of typed integers: the accepted forms, the exact ends of the 32-bit range
 * and the values one past them, and the raising to a minimum.
 */
#include "framework/debugpanel/DebugIntegerInput.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Corvath::DebugPanel {
namespace {

struct TypedCase {
  std::string text;
  std::optional<int> read;
};

TEST(DebugIntegerInputTest, ReadsOnlyWholeNumbersOfThe32BitRange) {
  const TypedCase cases[] = {
      {"5", 5},
      {" -10 ", -10},
      {"+7", 7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483648},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"x", std::nullopt},
      {"1.5", std::nullopt},
      {"12abc", std::nullopt},
  };
  for (const TypedCase& typed : cases) {
    // The quoted text tells which row failed, since one line checks them all.
    EXPECT_EQ(ReadTypedInteger(typed.text), typed.read) << '"' << typed.text << '"';
  }
}

TEST(DebugIntegerInputTest, RaisesToTheMinimumAndKeepsNoneForText) {
  EXPECT_EQ(ReadTypedIntegerAtLeast("0", 1), 1);
  EXPECT_EQ(ReadTypedIntegerAtLeast("-2147483648", 0), 0);
  EXPECT_EQ(ReadTypedIntegerAtLeast("42", 1), 42);
  // A number too large to read is not replaced by the minimum; it stays none.
  EXPECT_EQ(ReadTypedIntegerAtLeast("3000000000", 1), std::nullopt);
}

}  // namespace
}  // namespace Corvath::DebugPanel
