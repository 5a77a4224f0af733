/*
 * Checks enum parsing and writing against a small flag enumeration, along with the names TypeName
 * gives.
 */
#include "engine/core/EnumNames.h"

#include <gtest/gtest.h>

#include "engine/core/TypeName.h"

namespace sample {
enum class Flags { None = 0, A = 1, B = 2, C = 4 };
}
MORDANE_ENUM_NAMES(sample::Flags, {sample::Flags::None, "None"}, {sample::Flags::A, "A"}, {sample::Flags::B, "B"},
                   {sample::Flags::C, "C"});

namespace engine {
namespace {

using sample::Flags;

TEST(EnumNames, ReadsNamesListsAndNumbers) {
  struct Case {
    const char* text;
    std::optional<Flags> expected;
  };
  // "A, C" combines 1 | 4 into 5, and "6" is taken as a number although no member has it; "A,"
  // fails because the empty piece after the comma matches no name.
  const Case cases[] = {
      {"B", Flags::B},  {" C ", Flags::C}, {"A, C", static_cast<Flags>(5)}, {"6", static_cast<Flags>(6)},
      {"b", std::nullopt}, {"", std::nullopt}, {"A,", std::nullopt},        {"A,Z", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseEnum<Flags>(c.text), c.expected) << '"' << c.text << '"';
}

TEST(EnumNames, WritesNamesAndFallsBackToNumbers) {
  EXPECT_EQ(EnumToName(Flags::C), "C");
  // 3 is A | B, but writing looks for one equal entry and does not split combinations.
  EXPECT_EQ(EnumToName(static_cast<Flags>(3)), "3");
  EXPECT_EQ(TypeName<std::string>(), "std::string");
  EXPECT_EQ(TypeName<Flags>(), "sample::Flags");
}

}  // namespace
}  // namespace engine
