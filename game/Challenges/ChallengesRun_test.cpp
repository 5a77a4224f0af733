// Challenge 1 played in the real game, run headless on the fixed clock: the tab, a purchase, the level won by
// taps, the completed window and the page after it, at two screen sizes; the record is read back from the
// save file.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/io/testing/TempDir.h"
#include "game/Challenges/ChallengesSave.h"
#include "game/Shared/testing/GameRun.h"

namespace Game {
namespace {

// Challenges 1 and 2 open at once; the tutorials stay out of the way.
void WriteOverlay(const std::filesystem::path& overlay, int coins) {
  testing::WriteFile(overlay / "Configs" / "tutorials_config.json",
                     R"({"homePageTutorialConfig": {"isGameStartTutorialEnabled": false, "isHomePageTutorialEnabled": false}})");
  testing::WriteFile(overlay / "Configs" / "challenges_unlockstep.json",
                     R"({"UnlockRules": [{"LevelNumber": {"From": 1, "To": 2}, "Step": 0},
                                         {"LevelNumber": {"From": 3, "To": 20}, "Step": 1}]})");
  testing::WriteFile(overlay / "Configs" / "wallet_defaults.json",
                     R"({"currencies": {"Coin": )" + std::to_string(coins) + "}}");
}

// Places on the 1080 x 1920 screen, as the UI dump of this layout gives them; other 9:16 screens scale them.
struct Places {
  double scale = 1.0;
  std::string At(double x, double y) const {
    return std::to_string(static_cast<int>(x * scale)) + " " + std::to_string(static_cast<int>(y * scale));
  }
  std::string Tab() const { return At(145, 1815); }
  std::string FirstCardButton() const { return At(275, 630); }
  std::string Bottle(int index) const { return At(108 + 216 * index, 1009); }
  // Below the boost button that the stars of the win bring.
  std::string Continue() const { return At(540, 1400); }
};

// The guided first pour from bottle 2 onto bottle 1, then a shortest solution of "Level_1700".
const std::vector<std::pair<int, int>> kWinningPours = {{1, 0}, {2, 1}, {0, 2}, {0, 3}, {1, 0},
                                                        {2, 1}, {2, 3}, {0, 2}, {1, 0}, {1, 3}};

std::string PlayScript(const Places& places, const std::filesystem::path& dumps) {
  std::string script = "0 wait-for 60 log AppOpeningDone\n1 tap " + places.Tab() + "\n3 tap " +
                       places.FirstCardButton() + "\n3.5 dump-ui " + (dumps / "bought.json").string() + "\n5 tap " +
                       places.FirstCardButton() + "\n8 wait-for 30 ui ChallengesProgressWindow\n8.1 dump-ui " +
                       (dumps / "level.json").string() + "\n";
  double time = 9.0;
  for (const auto& [from, to] : kWinningPours) {
    script += std::to_string(time) + " tap " + places.Bottle(from) + "\n";
    script += std::to_string(time + 0.6) + " tap " + places.Bottle(to) + "\n";
    time += 1.8;
  }
  script += std::to_string(time) + " wait-for 30 ui ChallengeCompletedWindow\n";
  script += std::to_string(time + 3) + " tap " + places.Continue() + "\n";
  script += std::to_string(time + 6) + " dump-ui " + (dumps / "page.json").string() + "\n";
  return script + std::to_string(time + 6.1) + " quit\n";
}

std::string PageScript(const Places& places, const std::filesystem::path& dump, bool buy) {
  std::string script = "0 wait-for 60 log AppOpeningDone\n1 tap " + places.Tab() + "\n";
  if (buy) return script + "3 tap " + places.FirstCardButton() + "\n4 wait-for 10 ui NotEnoughCoinsWindow\n4.1 quit\n";
  return script + "3 dump-ui " + dump.string() + "\n3.1 quit\n";
}

std::string RunScript(const std::filesystem::path& folder, const std::string& screen, const std::string& script) {
  testing::WriteFile(folder / "script.txt", script);
  return testing::RunGameWith(folder / "data", folder / "overlay",
                              "--fixed-fps 30 --screen " + screen + " --script '" + (folder / "script.txt").string() + "'");
}

// The state each card shows, in page order, and the texts of the active ones.
struct Page {
  std::vector<std::string> states;
  std::vector<std::string> texts;
};

Page PageIn(const std::filesystem::path& dump) {
  Page page;
  const auto entries = nlohmann::json::parse(testing::ReadFile(dump));
  const std::string card = "Challenges/Scroll/Viewport/Cards/ChallengeView/";
  for (const auto& entry : entries) {
    const std::string path = entry["path"].get<std::string>();
    const auto at = path.find(card);
    if (at == std::string::npos) continue;
    const std::string rest = path.substr(at + card.size());
    if (rest.find('/') == std::string::npos) page.states.push_back(rest);
    if (entry["text"].is_string()) page.texts.push_back(rest + "=" + entry["text"].get<std::string>());
  }
  return page;
}

class ChallengesRunTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ChallengesRunTest, ChallengeOneIsBoughtPlayedUnderTheChallengeHudWonAndRecorded) {
  engine::testing::TempDir folder;
  WriteOverlay(folder.Path() / "overlay", 100);
  const std::string screen = GetParam();
  const Places places{screen == std::string("1080x1920") ? 1.0 : 720.0 / 1080.0};
  const std::string log = RunScript(folder.Path(), screen, PlayScript(places, folder.Path()));

  const Page before = PageIn(folder.Path() / "bought.json");
  ASSERT_GE(before.states.size(), 20u);
  EXPECT_EQ(before.states[0], "Unlocked");
  EXPECT_EQ(before.states[1], "CompletePrevious");
  EXPECT_EQ(before.states[2], "NotAvailable");
  EXPECT_THAT(before.texts, ::testing::Contains("NotAvailable/Reach=Reach \nSort \nLevel 1"));
  EXPECT_THAT(log, ::testing::HasSubstr("Level_1700"));
  EXPECT_THAT(testing::ReadFile(folder.Path() / "level.json"), ::testing::HasSubstr("SortBoosters/UndoButton"));

  const Page after = PageIn(folder.Path() / "page.json");
  ASSERT_GE(after.states.size(), 2u);
  EXPECT_EQ(after.states[0], "Completed");
  EXPECT_EQ(after.states[1], "Locked");
  EXPECT_THAT(after.texts, ::testing::Contains("Locked/BuyButton/Price=80"));

  const auto record = testing::StoredRecord<ChallengesSave>(folder.Path() / "data");
  ASSERT_TRUE(record.has_value());
  ASSERT_FALSE(record->Challenges.empty());
  const ChallengeSaveData& first = record->Challenges.front();
  EXPECT_EQ(first.LevelNumber, 1);
  EXPECT_TRUE(first.Unlocked);
  EXPECT_TRUE(first.Completed);
  EXPECT_EQ(first.CompleteCount, 1);
  EXPECT_EQ(first.Stars, 3) << "won with 11 of 21 moves left";

  // The next start shows the same cards.
  RunScript(folder.Path(), screen, PageScript(places, folder.Path() / "again.json", false));
  EXPECT_EQ(PageIn(folder.Path() / "again.json").states, after.states);
}

INSTANTIATE_TEST_SUITE_P(Screens, ChallengesRunTest, ::testing::Values("1080x1920", "720x1280"));

TEST(ChallengesCoinsRunTest, WithTenCoinsBuyingOpensTheNotEnoughCoinsWindow) {
  engine::testing::TempDir folder;
  WriteOverlay(folder.Path() / "overlay", 10);
  // The run fails when the window does not open within its wait.
  RunScript(folder.Path(), "1080x1920", PageScript(Places{}, {}, true));
  const auto record = testing::StoredRecord<ChallengesSave>(folder.Path() / "data");
  EXPECT_TRUE(!record || record->Challenges.empty() || !record->Challenges.front().Unlocked);
}

}  // namespace
}  // namespace Game
