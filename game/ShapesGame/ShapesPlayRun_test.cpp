#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/io/testing/TempDir.h"
#include "game/Shared/testing/GameRun.h"

// The shapes mode played by script in the real program: seed 7 fixes the tray order, so the drop points of
// the board listing are known.
namespace Game::Shapes {
namespace {

using Game::testing::ReadFile;
using Game::testing::WriteFile;

class ShapesPlayRunTest : public ::testing::Test {
 protected:
  ShapesPlayRunTest() {
    // The game-start tutorial would cover the home page.
    WriteFile(overlay / "Configs/tutorials_config.json",
              R"({"homePageTutorialConfig": {"isGameStartTutorialEnabled": false, "isHomePageTutorialEnabled": false}})");
  }

  std::string Run(const std::string& script) {
    const auto path = folder.Path() / "script.txt";
    WriteFile(path, script);
    const std::string command = std::string("env -u MORDANE_DATA_DIR -u MORDANE_RESOURCES_OVERLAY '") +
                                MORDANE_EXECUTABLE + "' --headless --seed 7 --script '" + path.string() +
                                "' --data-dir '" + data.string() + "' --resources-overlay '" + overlay.string() +
                                "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, count);
    EXPECT_EQ(::pclose(pipe), 0) << output;
    return output;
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
constexpr const char* kLevelOne = R"(3.0 tap 540 917
6.0 drag 422 1473 540 681 0.6
7.0 drag 507 1538 540 768 0.6
)";

TEST_F(ShapesPlayRunTest, LevelsOneAndTwoAreWonByDraggingTheListedPieces) {
  const std::string dump = (folder.Path() / "won.json").string();
  const std::string log = Run(std::string(kLevelOne) + "15.0 dump-ui " + dump + R"(
15.1 tap 540 1415
20.0 drag 337 1473 540 812 0.6
21.0 drag 389 1473 496 724 0.6
22.0 drag 475 1473 540 637 0.6
31.0 tap 540 1415
34.0 quit
)");
  EXPECT_NE(log.find("Loaded GatheredFigure_0001"), std::string::npos) << log;
  EXPECT_NE(log.find("[ShapesBoard] Figure_4 Unselected cube 422,1473 drop 540,681"), std::string::npos) << log;
  EXPECT_NE(log.find("Loaded GatheredFigure_0002"), std::string::npos) << log;
  EXPECT_NE(log.find("Loaded GatheredFigure_0003"), std::string::npos) << log;
  EXPECT_EQ(Count(log, "Game Status changed to <color=blue>LevelCompleted</color>"), 2) << log;
  EXPECT_NE(ReadFile(dump).find("LevelScreen/Windows/LevelCompletedWindow"), std::string::npos);
}

TEST_F(ShapesPlayRunTest, ALevelLeftThroughThePauseWindowComesBackWithItsPlacedPiece) {
  Run(std::string(kLevelOne) + R"(15.1 tap 540 1415
20.0 drag 337 1473 540 812 0.6
21.5 tap 965 95
22.7 tap 540 1360
26.0 quit
)");
  const std::string log = Run("3.0 tap 540 917\n6.0 quit\n");
  EXPECT_NE(log.find("Loaded GatheredFigure_0002"), std::string::npos) << log;
  EXPECT_NE(log.find("[ShapesBoard] Figure_0 PutInHole"), std::string::npos) << log;
  EXPECT_NE(log.find("[ShapesBoard] Figure_7 Unselected"), std::string::npos) << log;
}

// Level 2 lays out pieces of 2, 3 and 4 cubes; the hint button lights the two-cube piece's outline.
TEST_F(ShapesPlayRunTest, TheHintButtonSpendsAHintAndLightsTheSmallestTrayPiece) {
  const std::string before = (folder.Path() / "before.json").string();
  const std::string after = (folder.Path() / "after.json").string();
  const std::string log = Run(std::string(kLevelOne) + "15.1 tap 540 1415\n18.5 dump-ui " + before +
                              "\n19.0 tap 965 285\n20.5 dump-ui " + after + "\n21.0 quit\n");
  EXPECT_NE(log.find("[ShapesBoard] Figure_0 Unselected cube 337,1473 drop 540,812"), std::string::npos) << log;
  EXPECT_NE(log.find("[Hint] Figure_0 outline lit"), std::string::npos) << log;
  const auto count = [](const std::string& dump) {
    const auto at = dump.find("HintButton/CountImage/Count");
    return at == std::string::npos ? std::string() : dump.substr(dump.find("\"text\"", at), 11);
  };
  EXPECT_EQ(count(ReadFile(before)), "\"text\": \"3\"");
  EXPECT_EQ(count(ReadFile(after)), "\"text\": \"2\"");
}

}  // namespace
}  // namespace Game::Shapes
