/*
 * Checks key lookup, prefix joining, marker replacement and the refusal of twin keys and too short
 * values.
 */
#include "tools/levelgen/ConfigTextTable.h"

#include <gtest/gtest.h>

#include "tools/levelgen/ContentJson.h"

namespace levelgen {
namespace {

TEST(ConfigTextTableTest, PrefixKeysJoinInTableOrderIgnoringCase) {
  ConfigTextTable table;
  table.Add("level_b", " [ {\"Id\": 1} ]\n");
  table.Add("Level_A", "[{\"Id\": 2}, {\"Id\": 3}]");
  table.Add("level_blank", "   ");
  table.Add("levels_order", "{}");
  // level_b was added first and so leads, although Level_A sorts before it. levels_order stays out
  // because its sixth character is an "s" and not the underscore of the prefix.
  EXPECT_EQ(table.GetMultiConfigOf("LEVEL_"), "[ {\"Id\": 1} ,{\"Id\": 2}, {\"Id\": 3}]");
  EXPECT_EQ(table.GetMultiConfigOf("nothing_"), "[]");
  EXPECT_EQ(table.GetConfigOf("LEVELS_ORDER"), "{}");
  EXPECT_FALSE(table.GetConfigOf("levels").has_value());
}

TEST(ConfigTextTableTest, MarkersBecomeLineBreaksAndTwinsAreRefused) {
  ConfigTextTable table;
  table.Add("text", "\"a<NEWLINE>b\"");
  EXPECT_EQ(table.GetConfigOf("text"), "\"a\r\nb\"");
  EXPECT_THROW(table.Add("TEXT", "1"), ContentError);
  table.Add("short_1", "x");
  EXPECT_THROW(table.GetMultiConfigOf("short_"), ContentError);
}

}  // namespace
}  // namespace levelgen
