// The time attack in the real game, run headless on the fixed clock: the home page's button starts level 1
// (its id logged in blue), taps win it, and the completed window shows its coins while the save already holds
// level 2; the next start of the time attack plays level 2.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/testing/TempDir.h"
#include "game/Shared/testing/GameRun.h"
#include "game/TimeAttack/TimeAttackSave.h"

namespace Game {
namespace {

// Five bottles in a row at 1080 x 1920, as the UI dump of the sort level gives them.
std::string Bottle(int index) { return std::to_string(108 + 216 * index) + " 1009"; }

// A shortest solution of the first tutorial level (SortLevel_0003): each colour's run into its place.
const std::vector<std::pair<int, int>> kWinningPours = {{0, 3}, {1, 4}, {1, 3}, {1, 4}, {2, 1}, {0, 1}, {2, 4}};

class TimeAttackRunTest : public ::testing::Test {
 protected:
  TimeAttackRunTest() {
    testing::WriteFile(
        overlay_ / "Configs" / "tutorials_config.json",
        R"({"homePageTutorialConfig": {"isGameStartTutorialEnabled": false, "isHomePageTutorialEnabled": false}})");
  }
  std::string Run(const std::string& script) {
    testing::WriteFile(folder_.Path() / "script.txt", "0 wait-for 60 log AppOpeningDone\n1 tap 540 1517\n" + script);
    return testing::RunGameWith(data_, overlay_,
                                "--fixed-fps 30 --script '" + (folder_.Path() / "script.txt").string() + "'");
  }
  // The text of the dumped element whose path ends in `path`; empty when there is none.
  std::string TextIn(const std::string& dump, const std::string& path) const {
    for (const auto& element : nlohmann::json::parse(testing::ReadFile(folder_.Path() / dump))) {
      if (element.value("path", "").ends_with(path) && element["text"].is_string()) return element["text"];
    }
    return "";
  }

  engine::testing::TempDir folder_;
  std::filesystem::path data_ = folder_.Path() / "data";
  std::filesystem::path overlay_ = folder_.Path() / "overlay";
};

TEST_F(TimeAttackRunTest, AWonLevelIsSavedWhileItsWindowShowsAndTheNextStartPlaysTheNextLevel) {
  std::string script = "2 wait-for 20 log TimeAttack_Tutorial_1\n";
  double time = 5.0;
  for (const auto& [from, to] : kWinningPours) {
    script += std::to_string(time) + " tap " + Bottle(from) + "\n";
    script += std::to_string(time + 0.6) + " tap " + Bottle(to) + "\n";
    time += 1.8;
  }
  script += std::to_string(time) + " wait-for 30 ui TimeAttackCompletedWindow\n";
  script += std::to_string(time + 3) + " dump-ui " + (folder_.Path() / "won.json").string() + "\n";
  script += std::to_string(time + 3.1) + " quit\n";
  const std::string log = Run(script);

  EXPECT_THAT(log, ::testing::HasSubstr("<color=#0000FF>TimeAttack_Tutorial_1</color>"));
  EXPECT_EQ(TextIn("won.json", "TimeAttackCompletedWindow/Panel/Buttons/ContinueButton/Label"), "Next");
  EXPECT_GT(std::stoi(TextIn("won.json", "TimeAttackCompletedWindow/Panel/Coins/Row/Number")), 0);
  const auto record = testing::StoredRecord<TimeAttackSave>(data_);
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->CurrentLevel, 2);

  // The run fails when level 2 does not start within its wait.
  EXPECT_THAT(Run("2 wait-for 20 log TimeAttack_Tutorial_2\n2.1 quit\n"),
              ::testing::Not(::testing::HasSubstr("TimeAttack_Tutorial_1")));
}

}  // namespace
}  // namespace Game
