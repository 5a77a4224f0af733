/*
 * Tests the figure rules from the bottom up: the row arithmetic on a tray with round numbers, the
 * default geometry against the packaged level data, the order in which pieces are read, and a
 * table of small figures run through FigureProblems with the default rules.
 */
#include "tools/levelgen/ShapesRules.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/resources/ResourceStore.h"

namespace levelgen {
namespace {

// The outer index is the column and the inner one the row, counted from the top; -1 is an empty
// cell.
GatheredFigureConfig Figure(std::vector<std::vector<int>> columns) { return {"Test", std::move(columns)}; }

TEST(ShapesRulesTest, RowFittingTakesPiecesWhileBelowTheWidth) {
  // Usable width 10, gap 1, height 8 and both cube sizes 1, so the sums can be done by hand.
  const TrayGeometry tray{10.0f, 1.0f, 8.0f, 1.0f, 1.0f};
  // 3 + 1 + 3 = 7 fits, while a third piece would bring the row to 11.
  EXPECT_EQ(GetRowInfo({3, 3, 3}, tray).FiguresAmount, 2);
  EXPECT_FLOAT_EQ(GetRowInfo({3, 3, 3}, tray).FiguresWidth, 7.0f);
  EXPECT_EQ(GetRowInfo({3, 3, 2}, tray).FiguresAmount, 2);  // 10 is not below 10
  EXPECT_EQ(GetRowInfo({}, tray).FiguresAmount, 0);
  // Two to a row, so five pieces split into 2, 2 and 1.
  EXPECT_EQ(CountRows({3, 3, 3, 3, 3}, tray), 3);
  EXPECT_EQ(CountRows({11}, tray), 1);  // a row of its own
}

// The tray the generator checks figures against is the one the game lays out: the scene's tray rectangle,
// every level area's spacing and the tray scales times the camera's size.
TEST(ShapesRulesTest, TheShippedTrayIsTheGeometryFiguresAreCheckedAgainst) {
  using nlohmann::json;
  const engine::ResourceStore store(engine::ResourceStore::PackagedRoot());
  const json scene = json::parse(store.LoadText("Levels/MordaneScene"));
  const json settings = json::parse(store.LoadText("Settings/Shapes/AnimationsSettingsData"));
  json camera;
  json tray;
  // Found by name, so the order of the scene's children does not matter. A name that is not there
  // leaves its json null, and the conversion to float below then throws and fails the test.
  for (const json& child : scene["children"]) {
    if (child["name"] == "CameraRig") camera = child["components"][0];
    if (child["name"] == "TrayPlane") tray = child["children"][0]["transform"];
  }
  // Default-constructed on purpose: these are the values a default ShapesRules carries, so a
  // change in either the data or the header shows up here.
  const TrayGeometry expected;
  const float size = camera["orthographicSize"].get<float>();
  EXPECT_NEAR(settings["figureScalePercentForTwoRows"].get<float>() * size, expected.twoRowCubeSize, 1e-4f);
  EXPECT_NEAR(settings["figureScalePercentForThreeRows"].get<float>() * size, expected.threeRowCubeSize, 1e-4f);
  EXPECT_FLOAT_EQ(tray["sizeDelta"][1].get<float>(), expected.height);
  for (const char* area : {"MordaneArea_Tutorial", "MordaneArea_Main"}) {
    const json level = json::parse(store.LoadText(std::string("Levels/Generated/Mordane/") + area))["components"][1];
    ASSERT_EQ(level["type"], "MordaneLevel") << area;
    const json spacing = level["areaSettings"];
    EXPECT_FLOAT_EQ(tray["sizeDelta"][0].get<float>() - spacing["rowXOffset"].get<float>(), expected.usableWidth) << area;
    EXPECT_FLOAT_EQ(spacing["betweenFiguresDistance"].get<float>(), expected.gap) << area;
  }
}

TEST(ShapesRulesTest, PiecesAreReadInBuildOrder) {
  // Rows [2, 2, 5] and [7, 5, 5], top row first.
  const auto pieces = PiecesOf(Figure({{2, 7}, {2, 5}, {5, 5}}));
  ASSERT_EQ(pieces.size(), 3U);
  // Pieces come in the order they are first met along the rows: 2 and 5 in the top row, then 7.
  // Going down the columns would give 2, 7, 5.
  EXPECT_EQ(pieces[0].number, 2);
  EXPECT_EQ(pieces[1].number, 5);
  EXPECT_EQ(pieces[2].number, 7);
}

TEST(ShapesRulesTest, FlagsFiguresThatMakeBadLevels) {
  struct Case {
    const char* name;
    GatheredFigureConfig figure;
    bool fine;
  };
  // Only whether the problem list is empty is compared, so a figure may break more than one rule.
  const std::vector<Case> cases = {
      {"two pieces of three", Figure({{0, 1}, {0, 1}, {0, 1}}), true},
      {"a piece of one cube", Figure({{0, 1}, {0, 1}, {0, 2}}), false},
      {"a piece in two parts", Figure({{0, 1}, {1, 1}, {0, 1}}), false},
      {"a shape in two parts", Figure({{0, 0}, {-1, -1}, {1, 1}}), false},
      {"a piece number without a skin colour", Figure({{0, 10}, {0, 10}}), false},
      {"wider than the board", Figure(std::vector<std::vector<int>>(9, {0, 1})), false},
      {"a piece wider than a tray row", Figure({{0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {1}, {1}}),
       false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FigureProblems(c.figure).empty(), c.fine) << c.name;
  }
}

}  // namespace
}  // namespace levelgen
