#include "engine/core/Text.h"

#include <gtest/gtest.h>

#include "engine/core/JsonMember.h"

namespace engine {
namespace {

TEST(TextTest, TrimTakesAsciiWhiteSpaceOffBothEnds) {
  EXPECT_EQ(Trim(" \t\r\n\f\va b\v\f\n\r\t "), "a b");
  EXPECT_EQ(Trim(" \t\n"), "");
  EXPECT_EQ(Trim(""), "");
  // A non-breaking space (UTF-8) is content, not white space.
  EXPECT_EQ(Trim("\xC2\xA0x "), "\xC2\xA0x");
}

TEST(TextTest, CaseIsFoldedForAsciiLettersOnly) {
  EXPECT_TRUE(EqualsIgnoringCase("Reward_Key", "rEWARD_kEY"));
  EXPECT_FALSE(EqualsIgnoringCase("Reward", "Rewards"));
  EXPECT_FALSE(EqualsIgnoringCase("[", "{"));  // 0x5B and 0x7B differ by the case bit but are no letters
  EXPECT_FALSE(EqualsIgnoringCase("\xC3\x84", "\xC3\xA4"));  // Ä, ä
}

TEST(JsonMemberTest, ExactNameFirstThenIgnoringCase) {
  const auto object = nlohmann::json::parse(R"({"coins": 1, "Coins": 2, "Title": "x", "empty": null})");
  ASSERT_NE(FindMemberIgnoringCase(object, "Coins"), nullptr);
  EXPECT_EQ(*FindMemberIgnoringCase(object, "Coins"), 2);
  EXPECT_EQ(*FindMemberIgnoringCase(object, "title"), "x");
  EXPECT_TRUE(FindMemberIgnoringCase(object, "EMPTY")->is_null());
  EXPECT_EQ(FindMemberIgnoringCase(object, "missing"), nullptr);
  EXPECT_EQ(FindMemberIgnoringCase(nlohmann::json::array({1}), "coins"), nullptr);
}

}  // namespace
}  // namespace engine
