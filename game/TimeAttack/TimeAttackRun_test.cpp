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
#include "engine/resources/ResourceStore.h"
#include "framework/saves/testing/TestSaveSystem.h"
#include "game/Shared/testing/GameRun.h"
#include "game/TimeAttack/TimeAttackSave.h"
#include "game/TimeAttack/TimeAttackSaver.h"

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

  // A data folder whose saved time attack is at `level`, as an earlier run would have left it.
  void SaveLevel(int level) {
    std::filesystem::create_directories(data_);
    Corvath::Saves::testing::TestSaveSystem saves(data_);
    auto saver = std::make_shared<TimeAttackSaver>(saves.Resolve<Corvath::Saves::SaveableServices>(),
                                                   std::make_shared<TimeAttackConfigs>());
    saver->Initialize();
    saves.StartUp();
    saver->CurrentSave().CurrentLevel = level;
    saves.SaveNow();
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

// Level 3 of the time attack (TimeAttack_001) has six bottles in two rows at 1080 x 1920: a pour from the
// first into the empty fifth, then the heads-up window's restart.
const std::string kPourThenRestart[] = {"tap 180 553", "tap 540 1103", "tap 970 100"};

// The same run with every level's limit 5 s and no interstitials; the data folder's time attack is at level 3,
// where the level screen offers a restart.
class TimeAttackShortLimitRunTest : public TimeAttackRunTest {
 protected:
  TimeAttackShortLimitRunTest() {
    nlohmann::json levels = nlohmann::json::parse(testing::ReadFile(
        engine::ResourceStore::PackagedRoot() / "Configs" / "time_attack_levels_content.json"));
    for (auto& level : levels["levels"]) level["Mission"]["Limit"] = 5;
    testing::WriteFile(overlay_ / "Configs" / "time_attack_levels_content.json", levels.dump());
    // A restart's interstitial would take the taps meant for the level.
    testing::WriteFile(overlay_ / "Configs" / "interstitial.json", R"({"InterstitialsEnabled": false})");
    SaveLevel(3);
  }
  // The script's lines for a pour and a restart, from `time` on.
  static std::string PourThenRestart(double time) {
    std::string lines;
    for (const std::string& step : kPourThenRestart) {
      lines += std::to_string(time) + " " + step + "\n";
      time += 0.7;
    }
    return lines;
  }
  std::string Dump(double time, const std::string& name) const {
    return std::to_string(time) + " dump-ui " + (folder_.Path() / name).string() + "\n";
  }
  int Bottles(const std::string& dump) const {
    int count = 0;
    for (const auto& element : nlohmann::json::parse(testing::ReadFile(folder_.Path() / dump))) {
      count += element.value("path", "").ends_with("BottlesRoot/Bottle") ? 1 : 0;
    }
    return count;
  }
  bool Shows(const std::string& dump, const std::string& path) const {
    for (const auto& element : nlohmann::json::parse(testing::ReadFile(folder_.Path() / dump))) {
      if (element.value("path", "").ends_with(path)) return true;
    }
    return false;
  }
  int Seconds(const std::string& dump) const {
    const std::string clock = TextIn(dump, "LimitedTimeView/Safe/Panel/Time");
    return clock.size() == 5 ? std::stoi(clock.substr(0, 2)) * 60 + std::stoi(clock.substr(3)) : -1;
  }
};

// A restart is counted; the clock runs out 5 s after the first tap, input stops and 1 s later the failed
// window offers +20 s; its ad puts the time back and the clock runs on; the next time-out has no such offer.
TEST_F(TimeAttackShortLimitRunTest, ATimeOutOffersExtraTimeOnceAndTheClockRunsOnAfterTheAd) {
  std::string script = "2 wait-for 20 log TimeAttack_001\n" + PourThenRestart(4);
  script += "7 tap 180 553\n";  // the clock starts, and runs out at 12
  script += Dump(12.5, "timed-out.json");
  script += "12.6 wait-for 5 ui LevelFailedWindow/Panel/TimeButton\n" + Dump(13, "failed.json");
  script += "13.5 tap 540 780\n";  // the extra-time ad, 8 s long
  script += Dump(23, "after-ad.json") + Dump(25, "running.json");
  script += "25.1 wait-for 30 ui LevelFailedWindow/Panel/RestartButton\n" + Dump(26, "second.json");
  script += "26.1 quit\n";
  const std::string log = Run(script);

  EXPECT_THAT(log, ::testing::HasSubstr("Block Input"));
  EXPECT_FALSE(Shows("timed-out.json", "LevelFailedWindow")) << "the window waits 1 s";
  EXPECT_EQ(Seconds("timed-out.json"), 0);
  EXPECT_EQ(TextIn("failed.json", "LevelFailedWindow/Panel/TimeButton/Label"), "AD   +20 s");
  EXPECT_FALSE(Shows("after-ad.json", "LevelFailedWindow"));
  EXPECT_GT(Seconds("after-ad.json"), Seconds("running.json"));
  EXPECT_GT(Seconds("running.json"), 0);
  EXPECT_FALSE(Shows("second.json", "LevelFailedWindow/Panel/TimeButton"));
  const auto record = testing::StoredRecord<TimeAttackSave>(data_);
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->CurrentLevel, 3);
  EXPECT_EQ(record->AttemptCount, 1);
  EXPECT_EQ(record->AdditionalAbilitiesRwProposalsCount, 1);
}

// With the offer from level 1 and a first count of 2, the second restart opens it; its ad gives the level an
// extra bottle that stays after a restart.
TEST_F(TimeAttackShortLimitRunTest, TwoRestartsOpenTheOfferWhoseAdGivesABottleThatStays) {
  testing::WriteFile(overlay_ / "Configs" / "time_attack_level_config.json",
                     R"({"IsExtraBottleEnabled": true, "MinLevelExtraBottleOffer": 1,
                         "ExtraBottleFirstAppearRestartsCount": 2, "ExtraBottleOtherAppearsRestartsCount": 3,
                         "IsExtraBottleForOneTry": false, "AdditionalTimeRwProposalsNumber": 1,
                         "AdditionalTimeCount": 20})");
  std::string script = "2 wait-for 20 log TimeAttack_001\n" + PourThenRestart(4) + Dump(6, "one-restart.json");
  script += PourThenRestart(6.5);
  script += "8.6 wait-for 10 ui TimeAttackExtraBottleOfferWindow/Panel/ClaimButton\n" + Dump(10, "offer.json");
  script += "10.5 tap 540 1220\n";  // the offer's ad, 8 s long
  script += Dump(20, "taken.json") + PourThenRestart(20.5) + Dump(23, "restarted.json") + "23.1 quit\n";
  Run(script);

  EXPECT_FALSE(Shows("one-restart.json", "TimeAttackExtraBottleOfferWindow"));
  EXPECT_EQ(TextIn("offer.json", "TimeAttackExtraBottleOfferWindow/Panel/ClaimButton/AdMark/Label"), "AD");
  EXPECT_EQ(Bottles("offer.json"), 6);
  EXPECT_FALSE(Shows("taken.json", "TimeAttackExtraBottleOfferWindow"));
  EXPECT_EQ(Bottles("taken.json"), 7);
  EXPECT_EQ(Bottles("restarted.json"), 7);
  const auto record = testing::StoredRecord<TimeAttackSave>(data_);
  ASSERT_TRUE(record.has_value());
  EXPECT_TRUE(record->IsExtraBottleUsed);
  EXPECT_EQ(record->ExtraBottleOfferWindowNumber, 1);
  EXPECT_EQ(record->AttemptCount, 3);
}

}  // namespace
}  // namespace Game
