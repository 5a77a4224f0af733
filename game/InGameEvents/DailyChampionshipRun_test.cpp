// The daily championship in the real game, run headless on the fixed clock against a local date source and
// seeded: the first run starts the one-hour event with nine bots and schedules its end notification; a run
// two hours on ends it from the saved dates; the same seed on a fresh folder gives the same bots and places.
// A scripted run joins from the started window and is led through the events page's tutorial to the
// leaderboard and the event's card.

#include <algorithm>
#include <chrono>
#include <ctime>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/io/testing/TempDir.h"
#include "framework/Shared/Wallet/WalletSave.h"
#include "game/InGameEvents/DailyChampionship/DCSaves.h"
#include "game/Shared/testing/GameRun.h"
#include "game/Shared/testing/SortLevelScripts.h"
#include "platform/http/testing/DateHeaderServer.h"

namespace Game {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// 28 December 2026, 10:00 UTC.
constexpr std::time_t kChampionshipRunStart = 1'798'452'000;

// Each test builds this fixture afresh, with its own date server, folder and configuration
// overlay. Runs of the game share nothing in memory: state passes from one to the next through the
// save folder given as data, and the date they see comes from date_. A test can therefore replay a
// save at a later hour by moving date_ and running again on the same folder.
class DailyChampionshipRunTest : public ::testing::Test {
 protected:
  // The overlay has to be complete before the first run, since a test may start the game as its
  // first step.
  DailyChampionshipRunTest() {
    // Points the game at date_, so MoveOn shifts the date that the following runs see.
    testing::WriteFile(overlay_ / "Settings/GlobalDateTimeSettings.json", date_.Settings());
    // A minimum of 0 lets a save with no levels played reach the event.
    testing::WriteFile(overlay_ / "Configs/daily_championships_activation.json", R"({"MinLevel": 0})");
    // Both times are in hours: Duration 1 shows on the card as a timer of 00:59 and some seconds,
    // and CooldownBefore 2 is saved as 7200 seconds.
    testing::WriteFile(overlay_ / "Configs/dc_events.json",
                       R"({"Events": [{"Id": "dc_sort_sprint", "Priority": 1, "EventName": "Sort Sprint",
                            "NotificationEventName": "Sort Sprint", "TaskId": "dc_task_sort_open", "Duration": 1,
                            "CooldownBefore": 2, "RewardsSetId": "dc_rewards_small"}]})");
    testing::WriteFile(overlay_ / "Configs/dc_tasks.json",
                       R"({"Tasks": [{"Id": "dc_task_sort_open", "TargetMode": "Sort", "Description": "Win sort levels",
                            "DescriptionParams": "", "MaxLevels": 0, "IconsSetId": "sort"}]})");
  }

  // Runs for 8 seconds at a fixed 60 frames a second, about 480 frames, and returns the log. The
  // constant seed is what makes two save folders comparable.
  std::string Run(const std::filesystem::path& data) {
    return testing::RunGameWith(data, overlay_, "--fixed-fps 60 --seconds 8 --seed 7");
  }
  // The script goes beside the save folders, not into them, so it does not become part of the
  // saved state. This command line has no --seconds, so the scripts end with their own quit line.
  std::string RunScript(const std::filesystem::path& data, const std::string& name, const std::string& script) {
    const std::filesystem::path file = folder_.Path() / name;
    testing::WriteFile(file, script);
    return testing::RunGameWith(data, overlay_,
                                "--fixed-fps 30 --screen 1080x1920 --seed 7 --script '" + file.string() + "'");
  }
  // Reads the amount of the wallet's first account. A missing wallet or one without accounts gives
  // -1, which differs from an account holding 0.
  static double Coins(const std::filesystem::path& data) {
    const auto wallet = testing::StoredRecord<Corvath::Wallet::WalletSave>(data);
    return wallet && !wallet->accounts.empty() ? wallet->accounts[0].amount : -1;
  }
  // Turns each saved bot into one line of id, name, multiplier and progress, in saved order, so
  // comparing two lists checks the places as well as the values. The numbers are written with six
  // decimals. A missing record or missing Bots gives an empty list.
  static std::vector<std::string> Bots(const std::filesystem::path& data) {
    std::vector<std::string> bots;
    if (const auto record = testing::StoredRecord<DCLeaderboardSave>(data)) {
      for (const DCBotLeaderboardSaveData& bot : record->Bots.value_or(std::vector<DCBotLeaderboardSaveData>{})) {
        bots.push_back(bot.Id + " " + bot.Name + " " + std::to_string(bot.ProgressMult) + " " +
                       std::to_string(bot.Progress));
      }
    }
    return bots;
  }

  platform::testing::DateHeaderServer date_{kChampionshipRunStart};
  engine::testing::TempDir folder_;
  // Built from folder_, so it must stay declared after it: members are initialised in the order of
  // declaration.
  std::filesystem::path overlay_ = folder_.Path() / "overlay";
};

// Works through two save folders: data is run at 10:00 and 12:00 with checks after each run, then
// fresh goes through the same two dates so that its bots can be compared.
TEST_F(DailyChampionshipRunTest, StartsTheEventEndsItTwoHoursOnAndReplaysTheSameBots) {
  const std::filesystem::path data = folder_.Path() / "data";
  const std::string first = Run(data);
  EXPECT_THAT(first, HasSubstr("<color=red>DC event started.</color>"));
  const auto started = testing::StoredRecord<DCGeneralDataSaveComponent>(data);
  // The fatal check stops the test before the record is dereferenced below.
  ASSERT_TRUE(started);
  EXPECT_EQ(started->UserChampionshipCounter, 1);
  const auto board = testing::StoredRecord<DCLeaderboardSave>(data);
  ASSERT_TRUE(board);
  EXPECT_EQ(board->PlayerLeaderboardSaveData.Id, "You");
  const auto bots = board->Bots.value_or(std::vector<DCBotLeaderboardSaveData>{});
  ASSERT_EQ(bots.size(), 9u);
  EXPECT_FALSE(bots[0].Name.empty()) << "named from Texts/NamesList";
  // The seconds are left open, because some time passes in the run before the date is written.
  EXPECT_THAT(board->LeaderboardBotsSettingsUpdateDateTime, HasSubstr("12/28/2026 10:00:"));
  EXPECT_THAT(board->LeaderboardBotsSettingsUpdateDateTime, HasSubstr(" AM"));
  EXPECT_THAT(testing::ReadFile(data / "notifications.json"), HasSubstr("Sort Sprint is over"));

  // The event lasts from 10:00 to 11:00, so at 12:00 it is over. The two-hour cooldown has not
  // passed by then, which agrees with the check below that no new event starts.
  date_.MoveOn(std::chrono::hours(2));
  const std::string later = Run(data);
  EXPECT_THAT(later, HasSubstr("<color=red>Saved passed event dc_sort_sprint + 12/28/2026 10:00:"));
  EXPECT_THAT(later, Not(HasSubstr("DC event started")));
  const auto ended = testing::StoredRecord<DCGeneralDataSaveComponent>(data);
  // Both the record and its optional last event must be present before Id() is read.
  ASSERT_TRUE(ended && ended->LastPassedEventSave);
  EXPECT_EQ(ended->LastPassedEventSave->Id(), "dc_sort_sprint");
  EXPECT_EQ(ended->CooldownDuration, 7200);
  EXPECT_FALSE(ended->PendingReward) << "the player who never joined is last: no place with a reward";

  const std::filesystem::path fresh = folder_.Path() / "fresh";
  // Sets the date back to 10:00, so the fresh folder starts and ends its event at the same hours
  // as the first one. With other dates, equal bots would not follow from the seed alone.
  date_.MoveOn(-std::chrono::hours(2));
  Run(fresh);
  date_.MoveOn(std::chrono::hours(2));
  Run(fresh);
  EXPECT_EQ(Bots(fresh), Bots(data));
}

// The started window at home start; join opens the tutorial over the leaderboard ("You" and nine bots); its
// button leaves the events page with the event's card counting down and showing the player's place.
TEST_F(DailyChampionshipRunTest, TheFirstJoinLeadsThroughTheTutorialToTheLeaderboardAndTheCard) {
  const std::filesystem::path data = folder_.Path() / "data";
  const std::filesystem::path script = folder_.Path() / "join.txt";
  // Dumped at 3, while the tutorial still covers the leaderboard; the page is dumped at 5, after
  // the tap at 3.1 on the tutorial's button.
  const std::filesystem::path tutorial = folder_.Path() / "tutorial.json";
  const std::filesystem::path page = folder_.Path() / "page.json";
  // The join and continue buttons' centres on a 1080 x 1920 screen.
  testing::WriteFile(script, "0 wait-for 60 log AppOpeningDone\n"
                             "1 wait-for 30 ui DCEventStartedWindow/Panel/PlayButton\n"
                             "2 tap 540 1205\n"
                             "2.1 wait-for 30 ui EventsPageTutorialWindow/GotItButton\n"
                             "3 dump-ui " + tutorial.string() + "\n"
                             "3.1 tap 540 1790\n"
                             "5 dump-ui " + page.string() + "\n"
                             "5.1 quit\n");
  testing::RunGameWith(data, overlay_, "--fixed-fps 30 --screen 1080x1920 --seed 7 --script '" + script.string() + "'");

  // Collects the texts of a dump as "path=text", for instance a path ending in "/Name" with "=You"
  // behind it. The filter is a substring search, so it may match in the middle of a path. Entries
  // without a path or without a string text are left out.
  const auto texts = [](const std::filesystem::path& dump, const std::string& under) {
    std::vector<std::string> found;
    for (const auto& entry : nlohmann::json::parse(testing::ReadFile(dump))) {
      const std::string path = entry.value("path", std::string());
      if (path.find(under) != std::string::npos && entry.contains("text") && entry["text"].is_string())
        found.push_back(path + "=" + entry["text"].get<std::string>());
    }
    return found;
  };
  const auto names = texts(tutorial, "DCEventWindow/Panel/");
  // Ten names are the nine bots and the player.
  EXPECT_EQ(std::count_if(names.begin(), names.end(),
                          [](const std::string& t) { return t.find("/Name=") != std::string::npos; }),
            10)
      << ::testing::PrintToString(names);
  EXPECT_THAT(names, ::testing::Contains(HasSubstr("/Name=You")));

  const auto card = texts(page, "League/InGameEventsPage/List/Active/DCEventShortcutView/");
  EXPECT_THAT(card, ::testing::Contains(HasSubstr("Frame/Title=Sort Sprint")));
  // One hour less the few seconds played falls between 00:59:00 and 00:59:59. MatchesRegex has to
  // match the whole string, hence the leading ".*" for the path.
  EXPECT_THAT(card, ::testing::Contains(::testing::MatchesRegex(".*Frame/EventTimer=00:59:[0-9][0-9]")));
  EXPECT_THAT(card, ::testing::Contains(HasSubstr("Frame/Place/Number=1")));
  // Shows that the tap at 3.1 closed the tutorial before the page was dumped.
  EXPECT_THAT(testing::ReadFile(page), Not(HasSubstr("EventsPageTutorialWindow")));
  const auto joined = testing::StoredRecord<DCGeneralDataSaveComponent>(data);
  ASSERT_TRUE(joined);
  EXPECT_TRUE(joined->IsPlayerRegistered);
  EXPECT_TRUE(joined->IsTutorialShown);
}

// A joined player wins a sort level for one point and the level-end window shows the bar; two hours on the ended window
// offers the first place's reward, whose collect pays the coins once, and a later start offers it no more.
TEST_F(DailyChampionshipRunTest, AJoinedWinnerCollectsTheFirstPlacesRewardOnceAfterTheEnd) {
  // The scripts tap fixed screen positions, so a home or sort tutorial opening on top would change
  // what a tap hits.
  testing::WriteFile(overlay_ / "Configs/tutorials_config.json", testing::kNoHomeOrSortTutorials);
  testing::WriteFile(overlay_ / "Configs/sort_levels_order.json", testing::kSortLevelThreeFirstOrder);
  const std::filesystem::path data = folder_.Path() / "data";
  // Join, the tutorial's Continue, the Home tab and the Sort button on a 1080 x 1920 screen.
  std::string play = "0 wait-for 60 log AppOpeningDone\n"
                     "1 wait-for 30 ui DCEventStartedWindow/Panel/PlayButton\n"
                     "2 tap 540 1205\n"
                     "2.1 wait-for 30 ui EventsPageTutorialWindow/GotItButton\n"
                     "3 tap 540 1790\n"
                     "4 tap 485 1815\n"
                     "6 tap 540 1217\n"
                     "6.1 wait-for 30 ui SortProgressWindow\n";
  // Lies after the last line above, at 6.1, to keep the script's times rising.
  double time = 9.0;
  play += testing::WinSortLevelThree(time);
  const std::filesystem::path won = folder_.Path() / "won.json";
  // The extra 8 seconds leave time for the level-end window to open, and the quit comes 0.1 later
  // so that the dump is taken first.
  play += std::to_string(time + 8) + " dump-ui " + won.string() + "\n" + std::to_string(time + 8.1) + " quit\n";
  const std::string played = RunScript(data, "play.txt", play);
  EXPECT_THAT(played, HasSubstr("Championship start loader"));
  EXPECT_THAT(testing::ReadFile(won),
              HasSubstr("GiftBoxWindow/Panel/ChampionshipBar/DCUnlimitedInfoView/Track/Places/DCPlaceView"))
      << "the bar after the won level shows the places";
  const auto board = testing::StoredRecord<DCLeaderboardSave>(data);
  ASSERT_TRUE(board);
  EXPECT_FLOAT_EQ(board->PlayerLeaderboardSaveData.OverallPlayerProgress, 1);
  // Read after the level is won, so coins paid for the level itself are already counted and the
  // difference below is the event's reward alone.
  const double before = Coins(data);

  date_.MoveOn(std::chrono::hours(2));
  const std::string collect = RunScript(data, "collect.txt",
                                        "0 wait-for 60 log AppOpeningDone\n"
                                        "1 wait-for 30 ui DCEventEndedWindow/Panel/CollectButton\n"
                                        "2 tap 540 1325\n"
                                        "5 quit\n");
  EXPECT_THAT(collect, HasSubstr("<color=red>Saved passed event dc_sort_sprint"));
  EXPECT_DOUBLE_EQ(Coins(data), before + 150) << "the first place's reward of dc_rewards_small";
  const auto collected = testing::StoredRecord<DCGeneralDataSaveComponent>(data);
  ASSERT_TRUE(collected);
  // With the saved reward gone after the collect, the next start has nothing left to offer.
  EXPECT_FALSE(collected->PendingReward);

  // Starts once more on the same save and date without a tap: neither the window nor the coins may
  // come back.
  const std::string again = RunScript(data, "again.txt",
                                      "0 wait-for 60 log AppOpeningDone\n"
                                      "3 dump-ui " + (folder_.Path() / "again.json").string() + "\n"
                                      "3.1 quit\n");
  EXPECT_THAT(testing::ReadFile(folder_.Path() / "again.json"), Not(HasSubstr("DCEventEndedWindow")));
  EXPECT_DOUBLE_EQ(Coins(data), before + 150);
}

}  // namespace
}  // namespace Game
