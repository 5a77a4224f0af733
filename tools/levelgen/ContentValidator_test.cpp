/*
 * Tests the validator from both sides: generated content has to pass untouched, and the same
 * content with its text damaged has to give an error that begins with the right key and, where
 * there is one, the level id. The small generated set is built in memory from a fixed seed, and
 * each damage is applied to a fresh copy. Further tests cover how the skins set the colour limits
 * and run the validator over the project's resource folder.
 */
#include "tools/levelgen/ContentValidator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/io/testing/TempDir.h"
#include "tools/levelgen/ContentBuilder.h"
#include "tools/levelgen/ContentJson.h"

namespace levelgen {
namespace {

// Forty sort levels at twenty a key fill SortLevels_0001 and SortLevels_0002, which the cases
// below name. Their replacements match exact generated text, so another seed or size can leave
// them without a match. Forty levels make no full group of 100, so the difficulty comparison does
// not come into play.
GeneratedContent SmallContent(std::uint64_t seed = 7) {
  ContentOptions options;
  options.seed = seed;
  options.sortLevels = 40;
  options.shapesLevels = 12;
  options.sortLevelsPerKey = 20;
  options.figuresPerKey = 5;
  return BuildContent(options);
}

// The packaged skins: twelve cube colours, ten block colours.
const SkinColours kPackagedColours{12, 10};

ValidationReport Validate(const std::map<std::string, std::string>& texts, const std::string& areasText,
                          const SkinColours& colours = kPackagedColours) {
  ConfigTextTable table;
  for (const auto& [key, text] : texts) {
    table.Add(key, text);
  }
  return ValidateContent(table, LevelAreasFromJson(nlohmann::json::parse(areasText)), colours);
}

// Replaces the first `from` after `anchor`.
void Replace(std::string& text, const std::string& from, const std::string& to, const std::string& anchor = "") {
  // An empty anchor is found at 0, so the whole text is searched. An absent anchor gives npos, the
  // search from there finds nothing and the assertion fails.
  const auto at = text.find(from, text.find(anchor));
  // A failed ASSERT_NE leaves only this helper, which has to return void for it; the calling test
  // goes on, marked as failed.
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

TEST(ContentValidatorTest, GeneratedContentPasses) {
  const auto content = SmallContent();
  const auto report = Validate(content.configTexts, content.levelAreasText);
  // The message is built only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(report.errors.empty()) << report.errors.front();
  EXPECT_EQ(report.sortLevels, 41);  // the forty of the order and the level of challenge 1
  EXPECT_EQ(report.shapesFigures, 12);
}

TEST(ContentValidatorTest, RegeneratingWithTheSameSeedGivesTheSameTexts) {
  const auto first = SmallContent(11);
  const auto second = SmallContent(11);
  EXPECT_EQ(first.configTexts, second.configTexts);
  EXPECT_EQ(first.levelAreasText, second.levelAreasText);
  // A different seed has to change the text; otherwise a generator that ignored its seed would
  // pass the comparisons above.
  EXPECT_NE(first.configTexts.at("SortLevels_0001"), SmallContent(12).configTexts.at("SortLevels_0001"));
}

struct BadInput {
  const char* name;
  std::function<void(std::map<std::string, std::string>&)> spoil;
  const char* expected;  // the start of one error: key and level id
};

TEST(ContentValidatorTest, BadInputNamesTheKeyAndTheLevel) {
  const auto content = SmallContent();
  const std::vector<BadInput> cases = {
      {"text that does not parse", [](auto& texts) { texts["SortLevels_0002"] += "}"; },
       "SortLevels_0002: does not parse"},
      {"level of the wrong type",
       [](auto& texts) { Replace(texts["SortLevels_0001"], "\"Lvl\":5,", "\"Lvl\":\"five\","); },
       "SortLevels_0001: SortLevel_0005: [json.exception.type_error.302] type must be number, but is string"},
      {"level without glasses, which the game refuses",
       [](auto& texts) {
         Replace(texts["SortLevels_0001"], "\"Gl\":[{\"Col\":[0,0,0,-1]},{\"Col\":[0,-1,-1,-1]},{\"Col\":[1,1,-1,-1]},{\"Col\":[1,1,-1,-1]}]",
                 "\"Gl\":[]");
       },
       "SortLevels_0001: SortLevel_0001: The sort level SortLevel_0001 cannot be played: it has no glasses"},
      {"order naming a missing level",
       [](auto& texts) { Replace(texts["sort_levels_order"], "\"SortLevel_0030\"", "\"SortLevel_9999\""); },
       "sort_levels_order: SortLevel_9999: no sort level has this id"},
      {"unsolvable level",
       [](auto& texts) {
         // No empty bottle to pour into.
         Replace(texts["SortLevels_0002"], "\"Em\":2", "\"Em\":0", "\"LvlId\":\"SortLevel_0031\"");
       },
       "SortLevels_0002: SortLevel_0031: not solvable"},
      {"moves limit below the shortest solution",
       [](auto& texts) {
         // The old number becomes the value of an extra "x" member, so it need not be known:
         // "Qu":12 would turn into "Qu":3,"x":12. The first match in this key belongs to
         // SortLevel_0015.
         Replace(texts["SortLevels_0001"], "\"Mov\":{\"En\":1,\"Qu\":", "\"Mov\":{\"En\":1,\"Qu\":3,\"x\":");
       },
       "SortLevels_0001: SortLevel_0015: not solvable within its moves limit of 3"},
      {"first tutorial pour that leaves bottle 2 blocked with cubes",
       [](auto& texts) {
         // Swaps bottles 2 and 3, so bottle 2 holds colour 1 and cannot pour onto the colour 0 in
         // bottle 1.
         Replace(texts["SortLevels_0001"], "{\"Col\":[0,-1,-1,-1]},{\"Col\":[1,1,-1,-1]}",
                 "{\"Col\":[1,1,-1,-1]},{\"Col\":[0,-1,-1,-1]}");
       },
       "SortLevels_0001: SortLevel_0001: tutorial level 1: the guided pour from bottle 2 to bottle 1 is not allowed"},
      {"figure piece of one cube",
       [](auto& texts) {
         // Puts an extra figure at the head of the array. Piece 0 covers one cell and piece 1
         // covers two, so only piece 0 is too small.
         Replace(texts["GatheredFigureBlock_01"], "[\n",
                 "[\n{\"GatheredFigureId\":\"Lonely\",\"FigureMatrix\":[[0,1,1]]},\n");
       },
       "GatheredFigureBlock_01: Lonely: piece 0 has fewer than 2 cubes"},
      {"shapes order naming a missing figure",
       [](auto& texts) { Replace(texts["mordane_levels_order"], "\"GatheredFigure_0003\"", "\"Nope\""); },
       "mordane_levels_order: Nope: no gathered figure has this id"},
      {"shell order naming a missing record",
       [](auto& texts) { Replace(texts["levels_order"], "\"Sort_0004\"", "\"Sort_9999\""); },
       "levels_order: Sort_9999: no \"level_\" record has this id"},
      {"record in an unknown area", [](auto& texts) { Replace(texts["level_0002"], "SortArea_Main", "Elsewhere"); },
       "level_0002: Sort_0003: its area Elsewhere is not a Vantrel level area"},
      {"challenge level whose guided pour needs no any-colour rule",
       [](auto& texts) {
         // The last filled slot is the top: before, a 0 goes onto a 2, which needs the any-colour
         // rule; afterwards a 0 goes onto a 0. Both forms hold three 0s, two 1s and two 2s, so the
         // level's colour totals stay the same.
         Replace(texts["SortLevels_Challenge"], "{\"Col\":[0,1,2,-1]},{\"Col\":[2,0,1,0]}",
                 "{\"Col\":[0,1,0,-1]},{\"Col\":[2,2,1,0]}");
       },
       "SortLevels_Challenge: Level_1700: challenge 1: the guided pour from bottle 2 to bottle 1 needs no any-colour "
       "rule"},
      {"challenge level whose first bottle is full",
       [](auto& texts) {
         // Bottle 1 gains a 2 here and the next replacement removes a lone 2 from another bottle,
         // so the number of cubes of that colour stays the same.
         Replace(texts["SortLevels_Challenge"], "{\"Col\":[0,1,2,-1]}", "{\"Col\":[0,1,2,2]}");
         Replace(texts["SortLevels_Challenge"], "{\"Col\":[2,-1,-1,-1]}", "{\"Col\":[-1,-1,-1,-1]}");
       },
       "SortLevels_Challenge: Level_1700: challenge 1: the guided pour from bottle 2 to bottle 1 is not allowed"},
      {"no level for challenge 1", [](auto& texts) { texts.erase("SortLevels_Challenge"); },
       "SortLevels_: Level_1700: no sort level has the id that challenge 1 plays"},
      {"empty prefix key, which breaks the joined array", [](auto& texts) { texts["SortLevels_0009"] = "[]"; },
       "SortLevels_"},
  };
  for (const auto& badInput : cases) {
    SCOPED_TRACE(badInput.name);
    auto texts = content.configTexts;
    badInput.spoil(texts);
    const auto report = Validate(texts, content.levelAreasText);
    // One damage can bring several errors: losing SortLevels_0002 also leaves levels 21 to 40 of
    // the order without a match. Any error with the expected start is therefore enough, and rfind
    // at position 0 tests just the start.
    const bool named = std::any_of(report.errors.begin(), report.errors.end(),
                                   [&](const std::string& error) { return error.rfind(badInput.expected, 0) == 0; });
    EXPECT_TRUE(named) << (report.errors.empty() ? std::string("no errors") : report.errors.front());
  }
}

// The colour counts come from the skins: fewer skin colours than the levels use is an error naming them.
TEST(ContentValidatorTest, ColourIdsAndPieceNumbersMustStayBelowTheSkinsColourCounts) {
  struct Row {
    SkinColours colours;
    std::string expected;  // a part of some error, or empty for none
  };
  // With one cube colour only id 0 is allowed, yet the levels also use 1; with one block colour
  // only piece 0 has a colour.
  const std::vector<Row> rows{{kPackagedColours, ""},
                              {{1, 10}, "outside the cube skin's 1 colours"},
                              {{12, 1}, "has no colour in a block skin of 1 colours"}};
  const auto content = SmallContent();
  for (const Row& row : rows) {
    const auto report = Validate(content.configTexts, content.levelAreasText, row.colours);
    const bool found = std::any_of(report.errors.begin(), report.errors.end(), [&](const std::string& error) {
      return !row.expected.empty() && error.find(row.expected) != std::string::npos;
    });
    if (row.expected.empty()) {
      EXPECT_TRUE(report.Passed()) << report.errors.front();
    } else {
      EXPECT_TRUE(found) << row.expected;
    }
  }
}

TEST(SkinColoursTest, ThePackagedSkinsGiveTwelveCubeAndTenBlockColours) {
  const SkinColours colours = ReadSkinColours(MORDANE_RESOURCES_DIR);
  EXPECT_EQ(colours.cubeSkinColours, kPackagedColours.cubeSkinColours);
  EXPECT_EQ(colours.blockSkinColours, kPackagedColours.blockSkinColours);
}

// The fewest colours of any skin count; a skin with materials counts its materials.
TEST(SkinColoursTest, TheSkinWithFewestColoursDecides) {
  engine::testing::TempDir folder;
  std::filesystem::create_directories(folder.Path() / "Settings" / "Shop");
  // The temporary stream is destroyed at the end of the statement, which closes the file before it
  // is read. The skins have 3 and 2 sprites, so 2 is expected.
  std::ofstream(folder.Path() / "Settings" / "Shop" / "ShopSortCubesSettings.json")
      << R"({"Items": [{"Id": "a", "skin": {"Sprites": ["1", "2", "3"]}}, {"Id": "b", "skin": {"Sprites": ["1", "2"]}}]})";
  // The one material counts here and the three sprites do not, so 1 is expected.
  std::ofstream(folder.Path() / "Settings" / "Shop" / "ShopShapesBlocksSettings.json")
      << R"({"Items": [{"Id": "a", "skin": {"Materials": ["m"], "Sprites": ["1", "2", "3"]}}]})";
  const SkinColours colours = ReadSkinColours(folder.Path());
  EXPECT_EQ(colours.cubeSkinColours, 2);
  EXPECT_EQ(colours.blockSkinColours, 1);
  std::filesystem::remove(folder.Path() / "Settings" / "Shop" / "ShopShapesBlocksSettings.json");
  // A missing settings file has to throw rather than yield a count.
  EXPECT_THROW(ReadSkinColours(folder.Path()), ContentError);
}

// Everything under resources/Configs/ read as the game reads it; each sort level's solution also wins when
// replayed through the game's rules.
TEST(ShippedLevelContentTest, EveryLevelTextIsValid) {
  const auto report = ValidateResources(MORDANE_RESOURCES_DIR);
  for (std::size_t i = 0; i < report.errors.size() && i < 50; ++i) {
    ADD_FAILURE() << report.errors[i];
  }
  EXPECT_TRUE(report.Passed()) << report.errors.size() << " problems";
  // These lower bounds equal the default level counts in ContentOptions, so a store that lost part
  // of its levels cannot pass merely by being consistent.
  EXPECT_GE(report.sortLevels, 1000);
  EXPECT_GE(report.shapesFigures, 300);
}

}  // namespace
}  // namespace levelgen
