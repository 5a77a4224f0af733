#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/io/testing/TempDir.h"
#include "game/Shared/testing/GameRun.h"

// The shapes mode played by script in the real program: seed 7 fixes the tray order, so the drop points of
// the board listing are known. The runs are on the fixed clock, and each script's times count from the end
// of the start-up, which its first step waits for.
namespace Game::Shapes {
namespace {

using Game::testing::ReadFile;
using Game::testing::WriteFile;

class ShapesPlayRunTest : public ::testing::Test {
 protected:
  ShapesPlayRunTest() {
    // The game-start tutorial would cover the home page.
    WriteFile(
        overlay / "Configs/tutorials_config.json",
        R"({"homePageTutorialConfig": {"isGameStartTutorialEnabled": false, "isHomePageTutorialEnabled": false}})");
  }

  std::string Run(const std::string& script) {
    const auto path = folder.Path() / "script.txt";
    WriteFile(path, "0 wait-for 60 log AppOpeningDone\n" + script);
    return testing::RunGameWith(data, overlay, "--fixed-fps 60 --seed 7 --script '" + path.string() + "'");
  }

  void EnableShapesTutorials() {
    WriteFile(overlay / "Configs/tutorials_config.json",
              R"({"homePageTutorialConfig": {"isGameStartTutorialEnabled": false, "isHomePageTutorialEnabled": false},
                  "shapesTutorialConfig": {"isFirstLevelTutorialEnabled": true, "isHintTutorialEnabled": true,
                                           "maxHintTutorialCount": 2, "hintTutorialWaitTime": 5}})");
  }

  // The left edge of the screen rectangle of the element at `path` in a UI dump; none when it is not listed.
  static std::optional<double> LeftOf(const std::filesystem::path& dump, const std::string& path) {
    for (const auto& element : nlohmann::json::parse(ReadFile(dump))) {
      if (element.value("path", "") == path) return element["rect"][0].get<double>();
    }
    return std::nullopt;
  }

  static int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }

  engine::testing::TempDir folder;
  std::filesystem::path data = folder.Path() / "data";
  std::filesystem::path overlay = folder.Path() / "overlay";
};

// Tap Shapes, then each piece from its listed point to its drop point.
constexpr const char* kLevelOne = R"(0.5 tap 540 917
3.5 drag 422 1473 540 681 0.6
4.5 drag 507 1538 540 768 0.6
)";

TEST_F(ShapesPlayRunTest, LevelsOneAndTwoAreWonByDraggingTheListedPieces) {
  WriteFile(overlay / "Configs/staged_progress.json",
            R"({"MordaneStagedProgressStep": 10, "SortStagedProgressStep": 5})");
  const std::string dump = (folder.Path() / "won.json").string();
  const std::string log = Run(std::string(kLevelOne) + "12.5 dump-ui " + dump + R"(
12.6 tap 540 1415
17.5 drag 337 1473 540 812 0.6
18.5 drag 389 1473 496 724 0.6
19.5 drag 475 1473 540 637 0.6
31.5 tap 305 1610
34.5 quit
)");
  EXPECT_NE(log.find("Loaded GatheredFigure_0001"), std::string::npos) << log;
  EXPECT_NE(log.find("[ShapesBoard] Figure_4 Unselected cube 422,1473 drop 540,681"), std::string::npos) << log;
  EXPECT_NE(log.find("Loaded GatheredFigure_0002"), std::string::npos) << log;
  EXPECT_NE(log.find("Loaded GatheredFigure_0003"), std::string::npos) << log;
  // A step other than the record's lays the shapes goals out at the home start, before the mode is entered.
  EXPECT_LT(log.find("*** 1 1 1 11"), log.find("[HomeWindow] SwitchToMordane")) << log;
  // Ten points a cube: six cubes on level 1, nine on level 2, whose win earns the first rank-up box (claimed
  // above, which goes on to level 3).
  EXPECT_NE(log.find("Score: 60"), std::string::npos) << log;
  EXPECT_NE(log.find("Score: 90"), std::string::npos) << log;
  EXPECT_EQ(Count(log, "Game Status changed to <color=blue>LevelCompleted</color>"), 2) << log;
  EXPECT_NE(ReadFile(dump).find("LevelScreen/Windows/LevelCompletedWindow"), std::string::npos);
}

TEST_F(ShapesPlayRunTest, ALevelLeftThroughThePauseWindowComesBackWithItsPlacedPiece) {
  Run(std::string(kLevelOne) + R"(12.6 tap 540 1415
17.5 drag 337 1473 540 812 0.6
19.0 tap 965 95
20.2 tap 540 1290
23.5 quit
)");
  const std::string log = Run("0.5 tap 540 917\n3.5 quit\n");
  EXPECT_NE(log.find("Loaded GatheredFigure_0002"), std::string::npos) << log;
  EXPECT_NE(log.find("[ShapesBoard] Figure_0 PutInHole"), std::string::npos) << log;
  EXPECT_NE(log.find("[ShapesBoard] Figure_7 Unselected"), std::string::npos) << log;
}

TEST_F(ShapesPlayRunTest, OnLevelOneAHandMovesFromATrayPieceToTheRowRootUntilAPieceIsPlaced) {
  EnableShapesTutorials();
  const std::filesystem::path start = folder.Path() / "start.json";
  const std::filesystem::path moved = folder.Path() / "moved.json";
  const std::filesystem::path placed = folder.Path() / "placed.json";
  Run("0.5 tap 540 917\n2.5 dump-ui " + start.string() + "\n3.8 dump-ui " + moved.string() +
      "\n4.5 drag 422 1473 540 681 0.6\n6.5 dump-ui " + placed.string() + "\n7.0 quit\n");
  const std::string hand = "LevelScreen/Windows/FirstShapesLevelTutorialView/Hand";
  // The hand's pivot sits a third into its 160-unit width: on the first tray piece's pivot, then on the row
  // root at the tray's centre.
  ASSERT_TRUE(LeftOf(start, hand).has_value());
  EXPECT_NEAR(*LeftOf(start, hand) + 0.34 * 160, 454, 5);
  ASSERT_TRUE(LeftOf(moved, hand).has_value());
  EXPECT_NEAR(*LeftOf(moved, hand) + 0.34 * 160, 540, 5);
  EXPECT_FALSE(LeftOf(placed, hand).has_value());
}

// Level 2 lays out pieces of 2, 3 and 4 cubes; the hint button lights the two-cube piece's outline.
TEST_F(ShapesPlayRunTest, TheHintButtonSpendsAHintAndLightsTheSmallestTrayPiece) {
  const std::string before = (folder.Path() / "before.json").string();
  const std::string after = (folder.Path() / "after.json").string();
  const std::string log = Run(std::string(kLevelOne) + "12.6 tap 540 1415\n16.0 dump-ui " + before +
                              "\n16.5 tap 965 285\n18.0 dump-ui " + after + "\n18.5 quit\n");
  EXPECT_NE(log.find("[ShapesBoard] Figure_0 Unselected cube 337,1473 drop 540,812"), std::string::npos) << log;
  EXPECT_NE(log.find("[Hint] Figure_0 outline lit"), std::string::npos) << log;
  const auto count = [](const std::string& dump) {
    const auto at = dump.find("HintButton/CountImage/Count");
    return at == std::string::npos ? std::string() : dump.substr(dump.find("\"text\"", at), 11);
  };
  EXPECT_EQ(count(ReadFile(before)), "\"text\": \"3\"");
  EXPECT_EQ(count(ReadFile(after)), "\"text\": \"2\"");
}

// On level 2 a placed piece and then the idle wait bring the hand onto the hint button; a tap spends a hint
// and takes the hand away.
TEST_F(ShapesPlayRunTest, OnLevelTwoTheIdleHandTapsTheHintButton) {
  EnableShapesTutorials();
  const std::filesystem::path waiting = folder.Path() / "waiting.json";
  const std::filesystem::path shown = folder.Path() / "shown.json";
  const std::filesystem::path tapped = folder.Path() / "tapped.json";
  Run(std::string(kLevelOne) + "12.6 tap 540 1415\n17.5 drag 337 1473 540 812 0.6\n21.5 dump-ui " + waiting.string() +
      "\n25.0 dump-ui " + shown.string() + "\n26.0 tap 965 285\n27.5 dump-ui " + tapped.string() + "\n28.0 quit\n");
  const std::string hand = "LevelScreen/Windows/ShapesHintTutorialView/Hand";
  EXPECT_FALSE(LeftOf(waiting, hand).has_value());
  ASSERT_TRUE(LeftOf(shown, hand).has_value());
  // The hand's pivot sits a third into its 160-unit width, on the hint button's centre.
  EXPECT_NEAR(*LeftOf(shown, hand) + 0.34 * 160, 965, 5);
  EXPECT_FALSE(LeftOf(tapped, hand).has_value());
  const std::string after = ReadFile(tapped);
  const auto count = after.find("HintButton/CountImage/Count");
  ASSERT_NE(count, std::string::npos);
  EXPECT_EQ(after.substr(after.find("\"text\"", count), 11), "\"text\": \"2\"");
}

}  // namespace
}  // namespace Game::Shapes
