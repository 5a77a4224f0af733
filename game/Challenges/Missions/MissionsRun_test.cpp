// A move-limited sort level played in the real game, run headless on the fixed clock at two screen sizes:
// the moves view counts pours and not selections, the last move stops play and the failed window offers
// extra moves for the rewarded placeholder; a watched ad gives the moves back and play goes on, a closed one
// gives nothing. A limited-time challenge waits for the first bottle, stops under the pause window and runs
// on after extra time.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/testing/TempDir.h"
#include "game/Shared/testing/GameRun.h"

namespace Game {
namespace {

// The tutorials stay out of the way; the level order starts at "SortLevel_0015" (17 moves), so that a new
// player's first sort level is that one.
void WriteMovesOverlay(const std::filesystem::path& overlay) {
  testing::WriteFile(overlay / "Configs" / "tutorials_config.json",
                     R"({"homePageTutorialConfig": {"isGameStartTutorialEnabled": false, "isHomePageTutorialEnabled": false},
                         "sortTutorialConfig": {"isAdditionalFlaskTutorialEnabled": false,
                                                "isFirstLevelTutorialEnabled": false, "isSecondLevelTutorialEnabled": false},
                         "limitedMovesSystemTutorialConfig": {"isEnabled": false, "showCount": 1}})");
  testing::WriteFile(overlay / "Configs" / "sort_levels_order.json",
                     R"({"Vantrel": {"TutorialLevelsOrder": [],
                                     "MainLevelsOrder": ["SortLevel_0015", "SortLevel_0016", "SortLevel_0017"]}})");
}

// Places on the 1080 x 1920 screen, as the UI dump of this layout gives them; other 9:16 screens scale them.
struct Places {
  double scale = 1.0;
  std::string At(double x, double y) const {
    return std::to_string(static_cast<int>(x * scale)) + " " + std::to_string(static_cast<int>(y * scale));
  }
  std::string SortButton() const { return At(540, 1217); }
  // The first bottle of the top row, and the lower row's first three (the last two start empty).
  std::string TopBottle() const { return At(135, 553); }
  std::string LowBottle(int index) const { return At(270 + 270 * index, 1103); }
  // The failed window's extra moves or extra time, at the same place.
  std::string ReviveButton() const { return At(540, 780); }
  std::string AdClose() const { return At(960, 120); }
};

struct Dumps {
  std::filesystem::path folder;
  std::filesystem::path Of(const std::string& name) const { return folder / (name + ".json"); }
};

// The 17 moves wasted between the two empty bottles, after a bottle merely selected and put down again.
std::string OutOfMovesScript(const Places& places, const Dumps& dumps, double& time) {
  std::string script = "0 wait-for 60 log AppOpeningDone\n1 tap " + places.SortButton() +
                       "\n2 wait-for 30 ui LimitedMovesView\n4 tap " + places.TopBottle() + "\n4.6 tap " +
                       places.TopBottle() + "\n5.4 dump-ui " + dumps.Of("selected").string() + "\n";
  time = 6.0;
  const auto pour = [&](int from, int to) {
    script += std::to_string(time) + " tap " + places.LowBottle(from) + "\n";
    script += std::to_string(time + 0.6) + " tap " + places.LowBottle(to) + "\n";
    time += 1.8;
  };
  pour(0, 1);
  script += std::to_string(time - 0.3) + " dump-ui " + dumps.Of("poured").string() + "\n";
  for (int i = 0; i < 8; ++i) {
    pour(1, 2);
    pour(2, 1);
  }
  script += std::to_string(time) + " wait-for 10 ui LevelFailedWindow\n";
  time += 1.5;
  script += std::to_string(time) + " dump-ui " + dumps.Of("failed").string() + "\n";
  return script;
}

// The texts the dump shows, by the last two parts of their paths ("Panel/MovesText").
std::vector<std::string> TextsIn(const std::filesystem::path& dump) {
  std::vector<std::string> texts;
  for (const auto& entry : nlohmann::json::parse(testing::ReadFile(dump))) {
    if (!entry.contains("text") || !entry["text"].is_string()) continue;
    const std::string path = entry["path"].get<std::string>();
    const auto last = path.rfind('/');
    const auto before = path.rfind('/', last - 1);
    texts.push_back(path.substr(before + 1) + "=" + entry["text"].get<std::string>());
  }
  return texts;
}

bool Shows(const std::filesystem::path& dump, const std::string& window) {
  return testing::ReadFile(dump).find("/" + window + "/") != std::string::npos;
}

class MovesLimitRunTest : public ::testing::TestWithParam<const char*> {
 protected:
  std::string Run(const std::string& script) {
    WriteMovesOverlay(folder_.Path() / "overlay");
    testing::WriteFile(folder_.Path() / "script.txt", script);
    return testing::RunGameWith(folder_.Path() / "data", folder_.Path() / "overlay",
                                std::string("--fixed-fps 30 --screen ") + GetParam() + " --script '" +
                                    (folder_.Path() / "script.txt").string() + "'");
  }
  Places PlacesOfScreen() const { return Places{GetParam() == std::string("1080x1920") ? 1.0 : 720.0 / 1080.0}; }

  engine::testing::TempDir folder_;
  Dumps dumps_{folder_.Path()};
};

TEST_P(MovesLimitRunTest, TheLastPourStopsPlayAndAWatchedAdGivesTheMovesBack) {
  const Places places = PlacesOfScreen();
  double time = 0;
  std::string script = OutOfMovesScript(places, dumps_, time);
  script += std::to_string(time + 0.5) + " tap " + places.ReviveButton() + "\n";
  script += std::to_string(time + 10) + " dump-ui " + dumps_.Of("watched").string() + "\n";
  script += std::to_string(time + 10.5) + " tap " + places.LowBottle(1) + "\n";
  script += std::to_string(time + 11.1) + " tap " + places.LowBottle(2) + "\n";
  script += std::to_string(time + 13) + " dump-ui " + dumps_.Of("again").string() + "\n";
  script += std::to_string(time + 13.1) + " quit\n";
  const std::string log = Run(script);

  EXPECT_THAT(TextsIn(dumps_.Of("selected")), ::testing::Contains("Panel/MovesText=17 Moves"));
  EXPECT_THAT(TextsIn(dumps_.Of("poured")), ::testing::Contains("Panel/MovesText=16 Moves"));
  const auto failed = TextsIn(dumps_.Of("failed"));
  EXPECT_THAT(failed, ::testing::Contains("Panel/MovesText=0 Moves"));
  EXPECT_THAT(failed, ::testing::Contains("MovesButton/Label=AD   +5 Moves"));
  EXPECT_THAT(failed, ::testing::Contains("Panel/Phrase=Out of moves!"));
  EXPECT_THAT(log, ::testing::HasSubstr("Status changed to <color=blue>ReviveOffered</color>"));

  EXPECT_FALSE(Shows(dumps_.Of("watched"), "LevelFailedWindow"));
  EXPECT_THAT(TextsIn(dumps_.Of("watched")), ::testing::Contains("Panel/MovesText=5 Moves"));
  EXPECT_THAT(TextsIn(dumps_.Of("again")), ::testing::Contains("Panel/MovesText=4 Moves"));
}

TEST_P(MovesLimitRunTest, AClosedAdGivesNothingAndTheOfferFades) {
  const Places places = PlacesOfScreen();
  double time = 0;
  std::string script = OutOfMovesScript(places, dumps_, time);
  script += std::to_string(time + 0.5) + " tap " + places.ReviveButton() + "\n";
  script += std::to_string(time + 2) + " tap " + places.AdClose() + "\n";
  script += std::to_string(time + 4) + " dump-ui " + dumps_.Of("closed").string() + "\n";
  script += std::to_string(time + 4.1) + " quit\n";
  Run(script);

  EXPECT_TRUE(Shows(dumps_.Of("closed"), "LevelFailedWindow"));
  EXPECT_THAT(TextsIn(dumps_.Of("closed")), ::testing::Contains("Panel/MovesText=0 Moves"));
  // Faded out: the button's group no longer takes taps.
  for (const auto& entry : nlohmann::json::parse(testing::ReadFile(dumps_.Of("closed")))) {
    if (entry["path"].get<std::string>().ends_with("LevelFailedWindow/Panel/MovesButton")) {
      EXPECT_FALSE(entry.value("interactable", false));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, MovesLimitRunTest, ::testing::Values("1080x1920", "720x1280"));

// Challenge 1 played against a 20-second clock: bought and started from the challenges page.
void WriteTimedOverlay(const std::filesystem::path& overlay) {
  testing::WriteFile(overlay / "Configs" / "tutorials_config.json",
                     R"({"homePageTutorialConfig": {"isGameStartTutorialEnabled": false, "isHomePageTutorialEnabled": false},
                         "limitedTimeSystemTutorialConfig": {"isEnabled": false, "showCount": 2}})");
  testing::WriteFile(overlay / "Configs" / "challenges_unlockstep.json",
                     R"({"UnlockRules": [{"LevelNumber": {"From": 1, "To": 2}, "Step": 0},
                                         {"LevelNumber": {"From": 3, "To": 20}, "Step": 1}]})");
  testing::WriteFile(overlay / "Configs" / "wallet_defaults.json", R"({"currencies": {"Coin": 100}})");
  testing::WriteFile(overlay / "Configs" / "challenges_levels.json",
                     R"({"levels": [{"ChallengeLevelId": "Challenge_01", "Mode": "Sort", "ModeLevelId": "SortLevel_0004",
                                     "OpenRule": {"Mode": "Sort", "TargetLevel": 0},
                                     "Mission": {"Type": "LimitedTime", "Limit": 20}}]})");
}

class TimeLimitRunTest : public MovesLimitRunTest {};

TEST_P(TimeLimitRunTest, TheClockWaitsForTheFirstBottleStopsUnderThePauseWindowAndRunsOnAfterExtraTime) {
  const Places places = PlacesOfScreen();
  const std::string script = "0 wait-for 60 log AppOpeningDone\n1 tap " + places.At(145, 1815) + "\n3 tap " +
                             places.At(229, 566) + "\n5 tap " + places.At(229, 566) +
                             "\n8 wait-for 30 ui LimitedTimeView\n10 dump-ui " + dumps_.Of("armed").string() +
                             "\n10.5 tap " + places.At(108, 1009) + "\n13.5 dump-ui " + dumps_.Of("running").string() +
                             "\n13.6 tap " + places.At(110, 100) + "\n17.5 dump-ui " + dumps_.Of("paused").string() +
                             "\n17.6 tap " + places.At(540, 1175) + "\n28 wait-for 20 ui LevelFailedWindow\n30 dump-ui " +
                             dumps_.Of("failed").string() + "\n30.5 tap " + places.ReviveButton() + "\n40 dump-ui " +
                             dumps_.Of("extra").string() + "\n43 dump-ui " + dumps_.Of("later").string() + "\n43.1 quit\n";
  WriteTimedOverlay(folder_.Path() / "overlay");
  testing::WriteFile(folder_.Path() / "script.txt", script);
  testing::RunGameWith(folder_.Path() / "data", folder_.Path() / "overlay",
                       std::string("--fixed-fps 30 --screen ") + GetParam() + " --script '" +
                           (folder_.Path() / "script.txt").string() + "'");

  EXPECT_THAT(TextsIn(dumps_.Of("armed")), ::testing::Contains("Panel/Time=00:20"));
  EXPECT_THAT(TextsIn(dumps_.Of("running")), ::testing::Contains("Panel/Time=00:16"));
  EXPECT_THAT(TextsIn(dumps_.Of("paused")), ::testing::Contains("Panel/Time=00:16"));
  const auto failed = TextsIn(dumps_.Of("failed"));
  EXPECT_THAT(failed, ::testing::Contains("Panel/Time=00:00"));
  EXPECT_THAT(failed, ::testing::Contains("Panel/Phrase=Out of time!"));
  EXPECT_THAT(failed, ::testing::Contains("TimeButton/Label=AD   +15 s"));
  EXPECT_FALSE(Shows(dumps_.Of("extra"), "LevelFailedWindow"));
  EXPECT_THAT(TextsIn(dumps_.Of("extra")), ::testing::Contains("Panel/Time=00:13"));
  EXPECT_THAT(TextsIn(dumps_.Of("later")), ::testing::Contains("Panel/Time=00:10"));
}

INSTANTIATE_TEST_SUITE_P(Screens, TimeLimitRunTest, ::testing::Values("1080x1920", "720x1280"));

}  // namespace
}  // namespace Game
