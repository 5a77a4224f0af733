// The roulette in the real game, run headless on the fixed clock against a local date source: the home
// button shows the day's three spins with the first-time hand, the wheel spends the free spin and then two
// watched rewarded ones, the save keeps the counts and the drawn sectors, and a run a day later has three
// spins again with the history kept.

#include <chrono>
#include <ctime>
#include <fstream>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/io/testing/TempDir.h"
#include "game/Shared/Roulette/RouletteSave.h"
#include "game/Shared/testing/GameRun.h"
#include "platform/http/testing/DateHeaderServer.h"

namespace Game {
namespace {

using ::testing::HasSubstr;
using ::testing::SizeIs;

// 18 December 2026, 10:00 UTC.
constexpr std::time_t kRouletteRunStart = 1'797'588'000;

constexpr const char* kHomeButton = "254 674";
constexpr const char* kSpinOrTake = "540 1570";

class RouletteRunTest : public ::testing::Test {
 protected:
  RouletteRunTest() {
    testing::WriteFile(overlay_ / "Settings/GlobalDateTimeSettings.json", date_.Settings());
    // A new player's overall level is 0: the roulette is on from the first start.
    testing::WriteFile(overlay_ / "Configs/roulette_main_configs.json",
                       R"({"IsEnabled": true, "MinLevel": -1, "CheckShop": false, "ResetTime": "00:00:00", "Timer": 24,
                           "ExcludedLevels": [{"Mode": "Sort", "ExLevels": []}]})");
    testing::WriteFile(overlay_ / "Configs/tutorials_config.json",
                       R"({"homePageTutorialConfig": {"isGameStartTutorialEnabled": false, "isHomePageTutorialEnabled": false},
                           "sortTutorialConfig": {"isAdditionalFlaskTutorialEnabled": false,
                                                  "isFirstLevelTutorialEnabled": false, "isSecondLevelTutorialEnabled": false}})");
  }

  std::string RunScript(const std::string& script) {
    testing::WriteFile(folder_.Path() / "script.txt", script);
    return testing::RunGameWith(data_, overlay_, "--fixed-fps 30 --script '" + (folder_.Path() / "script.txt").string() + "'");
  }
  // The dumped UI object (an active one) whose path ends with `suffix`, or null.
  static nlohmann::json Dumped(const std::filesystem::path& dump, const std::string& suffix) {
    std::ifstream in(dump);
    const nlohmann::json objects = nlohmann::json::parse(in, nullptr, false);
    for (const auto& object : objects) {
      const std::string path = object.value("path", "");
      if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0) {
        return object;
      }
    }
    return nullptr;
  }
  static std::optional<std::string> DumpedText(const std::filesystem::path& dump, const std::string& suffix) {
    const nlohmann::json object = Dumped(dump, suffix);
    if (!object.is_object() || !object["text"].is_string()) return std::nullopt;
    return object["text"].get<std::string>();
  }

  platform::testing::DateHeaderServer date_{kRouletteRunStart};
  engine::testing::TempDir folder_;
  std::filesystem::path data_ = folder_.Path() / "data";
  std::filesystem::path overlay_ = folder_.Path() / "overlay";
};

TEST_F(RouletteRunTest, ThreeSpinsADayAreSavedAndTheNextDayHasThreeAgain) {
  const std::string home = (folder_.Path() / "home.json").string();
  const std::string spent = (folder_.Path() / "spent.json").string();
  const std::string played = RunScript(std::string("0 wait-for 60 log AppOpeningDone\n") +
                                       "3 dump-ui " + home + "\n"
                                       "3.5 tap " + kHomeButton + "\n"
                                       "4 wait-for 10 ui RouletteWindow\n"
                                       "6 tap " + kSpinOrTake + "\n"
                                       "13.5 tap " + kSpinOrTake + "\n"
                                       "16.5 tap " + kSpinOrTake + "\n"
                                       "17 wait-for 30 log [Roulette] SpinNumber = 1.\n"
                                       "26 tap " + kSpinOrTake + "\n"
                                       "29 tap " + kSpinOrTake + "\n"
                                       "30 wait-for 30 log [Roulette] SpinNumber = 2.\n"
                                       "38 tap " + kSpinOrTake + "\n"
                                       "41 wait-for 5 ui RouletteWindow/Panel/Main/NoSpins\n"
                                       "41.5 tap 950 260\n"
                                       "43 dump-ui " + spent + "\n"
                                       "44 quit\n");
  EXPECT_EQ(DumpedText(home, "OpenRouletteButton/Badge/Count"), "3");
  EXPECT_FALSE(Dumped(home, "RouletteTutorialView/Hand").is_null()) << "the first-time hand over the button";
  EXPECT_THAT(played, HasSubstr("[Roulette] Start date time updated= 12/18/2026 00:00:00."));
  EXPECT_THAT(played, HasSubstr("[Roulette] Success to complete rewarded ads."));
  EXPECT_EQ(DumpedText(spent, "OpenRouletteButton/Badge/Count"), std::nullopt) << "no indicator once all are spent";
  EXPECT_TRUE(Dumped(spent, "RouletteTutorialView/Hand").is_null()) << "the tap took the hand away for good";

  const auto record = testing::StoredRecord<RouletteSave>(data_);
  ASSERT_TRUE(record);
  ASSERT_THAT(record->UsedSpinsCounter, SizeIs(2));
  EXPECT_EQ(record->UsedSpinsCounter[0].SpinType, SpinType::Free);
  EXPECT_EQ(record->UsedSpinsCounter[0].Count, 1);
  EXPECT_EQ(record->UsedSpinsCounter[1].SpinType, SpinType::Rewarded);
  EXPECT_EQ(record->UsedSpinsCounter[1].Count, 2);
  EXPECT_THAT(record->SelectedSectors, SizeIs(3));
  EXPECT_TRUE(record->IsTutorialShown);
  EXPECT_EQ(record->LastTimerStartDateTime, "12/18/2026 00:00:00");

  date_.MoveOn(std::chrono::hours(24));
  const std::string next = (folder_.Path() / "next.json").string();
  const std::string later = RunScript("0 wait-for 60 log AppOpeningDone\n3 dump-ui " + next + "\n4 quit\n");
  EXPECT_THAT(later, HasSubstr("[Roulette] Start date time updated= 12/19/2026 00:00:00."));
  EXPECT_EQ(DumpedText(next, "OpenRouletteButton/Badge/Count"), "3");
  const auto nextDay = testing::StoredRecord<RouletteSave>(data_);
  ASSERT_TRUE(nextDay);
  EXPECT_EQ(nextDay->SelectedSectors, record->SelectedSectors) << "the history stays";
  for (const UsedSpinsData& used : nextDay->UsedSpinsCounter) EXPECT_EQ(used.Count, 0);
}

// The first sort level of a new player (no level of the mode is excluded here) gets the in-level button in the
// first candidate corner its bottles leave free; going home closes it.
TEST_F(RouletteRunTest, ASortLevelPlacesTheButtonInAFreeCorner) {
  const std::string level = (folder_.Path() / "level.json").string();
  const std::string played = RunScript("0 wait-for 60 log AppOpeningDone\n"
                                       "2 tap 540 1217\n"
                                       "3 wait-for 30 ui SortProgressWindow\n"
                                       "4 wait-for 10 log [Roulette] Corner used\n"
                                       "6 dump-ui " + level + "\n"
                                       "7 quit\n");
  EXPECT_THAT(played, HasSubstr("[Roulette] Corner used = UpperLeft"));
  EXPECT_EQ(DumpedText(level, "OpenRouletteButtonWindow/OpenRouletteButton/Badge/Count"), "3");
}

}  // namespace
}  // namespace Game
