/*
 * Tests the level record together with its JSON reading and writing, and the glass helpers. The
 * record tests parse text through the configuration parser, so one path covers the short names,
 * the limit switches and the round trip. The glass tests build their input directly and look at
 * counts and slots.
 */
#include "game/SortGame/Rules/LevelContent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/configs/Parser.h"
#include "game/SortGame/Rules/LevelContentJson.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

LevelContent Read(std::string_view text) { return Corvath::Configs::Parser().ParseJson<LevelContent>(text); }

TEST(LevelContentTest, OnlyAnEnOfExactlyOneTurnsALimitOn) {
  struct Case {
    int en;
    bool on;
  };
  // The values 2 and -1 catch a check for nonzero or for positive, which would turn a limit on for
  // one or both of them.
  for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
    SCOPED_TRACE(c.en);
    const std::string en = std::to_string(c.en);
    const LevelContent level = Read(R"({"Pa": {"Tim": {"En": )" + en + R"(, "Sec": 40}, "Mov": {"En": )" + en +
                                    R"(, "Qu": 12}, "Hi": {"En": )" + en + "}}}");
    EXPECT_EQ(level.IsLimitedByTime(), c.on);
    EXPECT_EQ(level.IsLimitedByMoves(), c.on);
    EXPECT_EQ(level.IsHidden(), c.on);
    std::int32_t seconds = 0;
    std::int32_t moves = 0;
    EXPECT_EQ(level.TryGetTimeLimitAmount(seconds), c.on);
    EXPECT_EQ(level.TryGetMovesLimitAmount(moves), c.on);
    // An off limit must report -1 although the record still holds 40 and 12.
    EXPECT_EQ(seconds, c.on ? 40 : -1);
    EXPECT_EQ(moves, c.on ? 12 : -1);
  }
}

TEST(LevelContentTest, ReadsAndWritesTheShortNames) {
  const std::string text =
      R"({"LvlId":"SortLevel_0005","Lvl":5,"Gl":[{"Col":[0,1,0,1]},{"Col":[1,0,1,0]}],"Em":2,)"
      R"("Pa":{"Tim":{"En":0,"Sec":0},"Mov":{"En":1,"Qu":20},"Hi":{"En":0}}})";
  const LevelContent level = Read(text);
  EXPECT_EQ(level.LevelId, "SortLevel_0005");
  EXPECT_EQ(level.Level, 5);
  ASSERT_EQ(level.Glasses.size(), 2u);
  EXPECT_THAT(level.Glasses[1].Colors, ElementsAre(1, 0, 1, 0));
  EXPECT_EQ(level.EmptyBottles, 2);
  EXPECT_TRUE(level.IsLimitedByMoves());
  EXPECT_EQ(level.Parameters.Moves.Quantity, 20);
  // Comparing text also pins the member order and the compact form, since dump() without an indent
  // adds no spaces.
  EXPECT_EQ(ToJson(level).dump(), text);

  // Names in other letter case read as the configuration reader reads them; a number that does not fit
  // is refused; a record without "Pa" has every limit off.
  EXPECT_EQ(Read(R"({"lvlid": "a", "GL": [{"col": [3]}]})").Glasses.at(0).Colors, std::vector<std::int32_t>{3});
  EXPECT_THROW(Read(R"({"Lvl": 1e300})"), std::exception);
  EXPECT_FALSE(Read(R"({"LvlId": "b"})").IsLimitedByTime());
}

TEST(GlassExtensionTest, LengthCountsEveryEntryButMinusOne) {
  // Entries are counted wherever they stand, so the gaps around 2 and 3 do not end the count.
  EXPECT_EQ(GlassExtension::GetGlassLength({-1, 2, -1, 3}), 2);
  EXPECT_EQ(GlassExtension::GetGlassLength({}), 0);
  EXPECT_THAT(GlassExtension::EmptyGlass(3).Colors, ElementsAre(-1, -1, -1));
  EXPECT_TRUE(GlassExtension::EmptyGlass(0).Colors.empty());
  EXPECT_TRUE(GlassExtension::EmptyGlass(-2).Colors.empty());
}

}  // namespace
}  // namespace Game
