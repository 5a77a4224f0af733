// One headless run of the game binary on a fresh data folder, as a new player plays the sort mode, read through
// what the analytics-service stand-in recorded: the start and consent, sort level 1 won by taps at the bottles'
// places from the UI dump, the first interstitial, the bug-report window cancelled, level 2 left for home and
// won, an undo on level 3 and the quit in the middle of it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/testing/TempDir.h"
#include "engine/resources/ResourceStore.h"
#include "platform/analytics/testing/RecordedCalls.h"

namespace app {
namespace {

using ::testing::ElementsAre;
using platform::analytics::testing::CallsOf;
using platform::analytics::testing::ParameterOf;
using platform::analytics::testing::ReadRecordedCalls;

// The pours that win SortLevel_0003; its five bottles stand in a row at 1080 x 1920, centred at x 108 + 216 i
// and y 1009 in the UI dump of the level.
const std::vector<std::pair<int, int>> kSortLevelThreePours = {{0, 3}, {1, 4}, {1, 3}, {1, 4},
                                                               {2, 1}, {0, 1}, {2, 4}};

class GameAnalyticsRun : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(overlay_); }

  void OverlayForTheSortRun() {
    // No tutorial guides the taps; the same solved level is played three times; no offer takes the taps.
    Write("Configs/tutorials_config.json",
          R"({"homePageTutorialConfig": {"isGameStartTutorialEnabled": false, "isHomePageTutorialEnabled": false},
              "sortTutorialConfig": {"isAdditionalFlaskTutorialEnabled": false,
                                     "isFirstLevelTutorialEnabled": false, "isSecondLevelTutorialEnabled": false}})");
    Write("Configs/sort_levels_order.json",
          R"({"Vantrel": {"TutorialLevelsOrder": [],
                          "MainLevelsOrder": ["SortLevel_0003", "SortLevel_0003", "SortLevel_0003", "SortLevel_0004"]}})");
    Write("Configs/no_ads_offer.json", R"({"IsOfferEnabled": false})");
    Write("Configs/product_bundles_offers.json", R"({"BundleOfferConfigs": []})");
    // The first interstitial comes after the first sort level.
    nlohmann::json interstitial = nlohmann::json::parse(
        engine::ResourceStore(engine::ResourceStore::PackagedRoot()).LoadText("Configs/interstitial"));
    interstitial["SortLevelToShowAd"] = 1;
    Write("Configs/interstitial.json", interstitial.dump());
  }

  void Write(const std::string& path, const std::string& text) { folder_.Write("overlay/" + path, text); }

  void Line(const std::string& action) {
    script_ << time_ << " " << action << "\n";
    time_ += 0.1;
  }
  void After(double seconds, const std::string& action) {
    time_ += seconds;
    Line(action);
  }
  void Tap(double seconds, int x, int y) { After(seconds, "tap " + std::to_string(x) + " " + std::to_string(y)); }
  void Pour(int from, int to) {
    Tap(1.2, 108 + 216 * from, 1009);
    Tap(0.6, 108 + 216 * to, 1009);
  }
  void WinSortLevelThree() {
    for (const auto& [from, to] : kSortLevelThreePours) Pour(from, to);
    After(0.5, "wait-for 30 log LevelCompleted</color>");
  }
  void DeclineGiftBox() {
    Line("wait-for 30 ui GiftBoxWindow/Panel/StageBox/Buttons/DeclineButton");
    Tap(4, 775, 1645);
    After(2, "wait-for 30 ui SortProgressWindow");
  }
  void OpenPauseWindow() {
    Tap(1, 110, 100);
    Line("wait-for 30 ui SortPauseWindow/Panel/HomeButton");
  }

  std::string Run() {
    const std::filesystem::path script = folder_.Write("play.script", script_.str());
    const std::filesystem::path log = folder_ / "play.log";
    const std::string command = std::string("\"") + MORDANE_BINARY +
                                "\" --headless --fixed-fps 30 --screen 1080x1920 --seconds 600 --script \"" +
                                script.string() + "\" --data-dir \"" + data_.string() + "\" --resources-overlay \"" +
                                overlay_.string() + "\" > \"" + log.string() + "\" 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << engine::files::ReadAllText(log);
    return engine::files::ReadAllText(log);
  }

  // The logged events of that name, in order.
  std::vector<nlohmann::json> Events(std::string_view name) const { return CallsOf(service_, "logEvent", name); }
  static std::vector<std::string> Keys(const nlohmann::json& call) {
    std::vector<std::string> keys;
    for (const nlohmann::json& parameter : call.at("params")) keys.push_back(parameter.at("key"));
    return keys;
  }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const nlohmann::json& call : service_) {
      if (call.at("call") == "logEvent") names.push_back(call.at("name"));
    }
    return names;
  }

  engine::testing::TempDir folder_;
  std::filesystem::path data_ = folder_ / "data";
  std::filesystem::path overlay_ = folder_ / "overlay";
  std::ostringstream script_;
  double time_ = 0;
  std::vector<nlohmann::json> service_;
};

TEST_F(GameAnalyticsRun, ANewPlayersSortLevelsAreReportedFromStartToQuit) {
  OverlayForTheSortRun();
  Line("wait-for 60 log AppOpeningDone");
  // Level 1, won; the interstitial after it; the gift box declined.
  Tap(3, 540, 1217);
  Line("wait-for 30 ui SortProgressWindow");
  WinSortLevelThree();
  Line("wait-for 60 log Application paused <color=blue>False");
  DeclineGiftBox();
  // Level 2: the bug-report window cancelled, then home, then the level again, won.
  OpenPauseWindow();
  Tap(1, 540, 1725);
  Line("wait-for 30 ui MordaneSupportWindow/Panel/Form/CancelButton");
  Tap(1, 745, 1485);
  OpenPauseWindow();
  Tap(1, 540, 1290);
  After(1, "wait-for 30 log SwitchToHome");
  Tap(4, 540, 1217);
  Line("wait-for 30 ui SortProgressWindow");
  WinSortLevelThree();
  DeclineGiftBox();
  // Level 3: one pour taken back, then the quit.
  Pour(0, 3);
  Tap(2, 170, 1630);
  After(1, "wait-for 30 log SortUndoUsed");
  After(1, "quit");
  const std::string log = Run();
  service_ = ReadRecordedCalls(data_ / "analytics" / "analytics-service.jsonl");
  ASSERT_FALSE(service_.empty()) << log;

  EXPECT_EQ(Events("AppOpeningDone").size(), 1u);
  EXPECT_EQ(Events("GDPRAccept").size(), 1u);

  const auto started = Events("LevelStarted");
  ASSERT_EQ(started.size(), 4u) << log;
  EXPECT_EQ(ParameterOf(started[0], "level"), 1);
  EXPECT_EQ(ParameterOf(started[0], "type"), "New");
  EXPECT_EQ(ParameterOf(started[0], "mode"), "Sort");
  EXPECT_EQ(ParameterOf(started[0], "attempt"), 0);  // no restart yet
  EXPECT_EQ(Keys(started[0]), (std::vector<std::string>{"level", "type", "mode", "attempt"}));

  const auto ended = Events("LevelEnded");
  ASSERT_EQ(ended.size(), 4u) << log;
  EXPECT_THAT(Keys(ended[0]), ElementsAre("level", "overallPassedLevels", "mode", "totalPlayTime", "playTime",
                                          "result", "undo", "additionalBottleUsed", "adBottleUsed", "attempt",
                                          "steps", "multiBlockEnabled", "hasLimitedMoves", "hasLimitedTime",
                                          "hasHidden", "isApplicationQuit", "isSwitchToHome"));
  EXPECT_EQ(ParameterOf(ended[0], "result"), "Win");
  EXPECT_EQ(ParameterOf(ended[0], "steps"), 7);
  const auto earned = Events("EarnCoins");
  ASSERT_FALSE(earned.empty());
  EXPECT_EQ(ParameterOf(earned[0], "source"), "Sort_Completed_1");
  ASSERT_EQ(Events("LevelEndedCoins").size(), 2u);
  EXPECT_EQ(ParameterOf(Events("LevelEndedCoins")[0], "coinsByLevel"), ParameterOf(earned[0], "amount"));

  // The interstitial sends the game to the background and back, on the level it followed.
  const auto focus = Events("ApplicationFocus");
  ASSERT_GE(focus.size(), 2u) << log;
  EXPECT_EQ(ParameterOf(focus[0], "isInFocus"), "False");
  EXPECT_EQ(ParameterOf(focus[1], "isInFocus"), "True");
  EXPECT_EQ(ParameterOf(focus[0], "placement"), "level");
  EXPECT_EQ(ParameterOf(focus[0], "level"), 1);

  const auto support = Events("SupportMessage");
  ASSERT_EQ(support.size(), 1u);
  EXPECT_EQ(ParameterOf(support[0], "level"), 2);
  EXPECT_EQ(ParameterOf(support[0], "result"), "False");
  EXPECT_EQ(ParameterOf(support[0], "reportSent"), "False");

  // Level 2 left for home: its unfinished end, then the switch.
  EXPECT_EQ(ParameterOf(ended[1], "level"), 2);
  EXPECT_EQ(ParameterOf(ended[1], "result"), "uncompleted");
  EXPECT_EQ(ParameterOf(ended[1], "isSwitchToHome"), "True");
  const auto names = EventNames();
  const auto home = std::find(names.begin(), names.end(), "SwitchToHome");
  ASSERT_NE(home, names.end());
  EXPECT_EQ(std::count(names.begin(), home, "LevelEnded"), 2);
  EXPECT_EQ(ParameterOf(ended[2], "result"), "Win");

  const auto undo = Events("SortUndoUsed");
  ASSERT_EQ(undo.size(), 1u);
  EXPECT_EQ(ParameterOf(undo[0], "level"), 3);
  EXPECT_EQ(ParameterOf(undo[0], "undoUsed"), "1");

  // Level 3 ended by the quit.
  EXPECT_EQ(ParameterOf(ended[3], "level"), 3);
  EXPECT_EQ(ParameterOf(ended[3], "result"), "uncompleted");
  EXPECT_EQ(ParameterOf(ended[3], "isApplicationQuit"), "True");
  EXPECT_EQ(ParameterOf(ended[3], "undo"), 1);
}

// With the packaged configuration the first-launch tutorial points at the Sort button; its tap ends it and starts the first sort level's tutorial,
// which the quit leaves unfinished.
TEST_F(GameAnalyticsRun, TheFirstLaunchTutorialsReportTheirStartAndEnd) {
  Line("wait-for 60 log AppOpeningDone");
  Line("wait-for 30 log StartStartTutorial");
  Tap(3, 540, 1217);
  Line("wait-for 30 ui SortProgressWindow");
  After(3, "quit");
  const std::string log = Run();
  service_ = ReadRecordedCalls(data_ / "analytics" / "analytics-service.jsonl");
  std::vector<std::string> tutorials;
  for (const std::string& name : EventNames()) {
    if (name.find("Tutorial") != std::string::npos) tutorials.push_back(name);
  }
  EXPECT_THAT(tutorials, ElementsAre("StartStartTutorial", "EndStartTutorial", "StartSortTutorial", "EndSortTutorial"))
      << log;
  ASSERT_EQ(Events("EndStartTutorial").size(), 1u);
  EXPECT_EQ(ParameterOf(Events("EndStartTutorial")[0], "result"), "Completed");
  ASSERT_EQ(Events("EndSortTutorial").size(), 1u);
  EXPECT_EQ(ParameterOf(Events("EndSortTutorial")[0], "level"), 1);
  EXPECT_EQ(ParameterOf(Events("EndSortTutorial")[0], "result"), "Uncompleted");
  EXPECT_GT(ParameterOf(Events("EndSortTutorial")[0], "playTime").get<double>(), 0);
}

}  // namespace
}  // namespace app
