// The daily championship in the real game, run headless on the fixed clock against a local date source and
// seeded: the first run starts the one-hour event with nine bots and schedules its end notification; a run
// two hours on ends it from the saved dates; the same seed on a fresh folder gives the same bots and places.

#include <atomic>
#include <ctime>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/testing/TempDir.h"
#include "game/InGameEvents/DailyChampionship/DCSaves.h"
#include "game/Shared/testing/GameRun.h"
#include "platform/http/testing/LocalHttpServer.h"

namespace Game {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// 28 December 2026, 10:00 UTC, plus the hours the test moves on.
std::string ChampionshipHttpDate(int hoursOn) {
  const std::time_t moment = 1'798'452'000 + static_cast<std::time_t>(hoursOn) * 3'600;
  std::tm utc{};
  ::gmtime_r(&moment, &utc);
  char text[64];
  std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &utc);
  return text;
}

class DailyChampionshipRunTest : public ::testing::Test {
 protected:
  DailyChampionshipRunTest() {
    web_.Server().Get("/", [this](const httplib::Request&, httplib::Response& response) {
      response.set_header("Date", ChampionshipHttpDate(hoursOn_.load()));
    });
    testing::WriteFile(overlay_ / "Settings/GlobalDateTimeSettings.json", R"({"FirstWebAddress": ")" + web_.Url() + R"("})");
    testing::WriteFile(overlay_ / "Configs/daily_championships_activation.json", R"({"MinLevel": 0})");
    testing::WriteFile(overlay_ / "Configs/dc_events.json",
                       R"({"Events": [{"Id": "dc_sort_sprint", "Priority": 1, "EventName": "Sort Sprint",
                            "NotificationEventName": "Sort Sprint", "TaskId": "dc_task_sort_open", "Duration": 1,
                            "CooldownBefore": 2, "RewardsSetId": "dc_rewards_small"}]})");
    testing::WriteFile(overlay_ / "Configs/dc_tasks.json",
                       R"({"Tasks": [{"Id": "dc_task_sort_open", "TargetMode": "Sort", "Description": "Win sort levels",
                            "DescriptionParams": "", "MaxLevels": 0, "IconsSetId": "sort"}]})");
  }

  std::string Run(const std::filesystem::path& data) {
    return testing::RunGameWith(data, overlay_, "--fixed-fps 60 --seconds 8 --seed 7");
  }
  static std::vector<std::string> Bots(const std::filesystem::path& data) {
    std::vector<std::string> bots;
    if (const auto record = testing::StoredRecord<DCLeaderboardSave>(data)) {
      for (const DCBotLeaderboardSaveData& bot : record->Bots.value_or(std::vector<DCBotLeaderboardSaveData>{})) {
        bots.push_back(bot.Id + " " + bot.Name + " " + std::to_string(bot.ProgressMult) + " " + std::to_string(bot.Progress));
      }
    }
    return bots;
  }

  platform::testing::LocalHttpServer web_;
  std::atomic<int> hoursOn_{0};
  engine::testing::TempDir folder_;
  std::filesystem::path overlay_ = folder_.Path() / "overlay";
};

TEST_F(DailyChampionshipRunTest, StartsTheEventEndsItTwoHoursOnAndReplaysTheSameBots) {
  const std::filesystem::path data = folder_.Path() / "data";
  const std::string first = Run(data);
  EXPECT_THAT(first, HasSubstr("<color=red>DC event started.</color>"));
  const auto started = testing::StoredRecord<DCGeneralDataSaveComponent>(data);
  ASSERT_TRUE(started);
  EXPECT_EQ(started->UserChampionshipCounter, 1);
  const auto board = testing::StoredRecord<DCLeaderboardSave>(data);
  ASSERT_TRUE(board);
  EXPECT_EQ(board->PlayerLeaderboardSaveData.Id, "You");
  const auto bots = board->Bots.value_or(std::vector<DCBotLeaderboardSaveData>{});
  ASSERT_EQ(bots.size(), 9u);
  EXPECT_FALSE(bots[0].Name.empty()) << "named from Texts/NamesList";
  EXPECT_THAT(board->LeaderboardBotsSettingsUpdateDateTime, HasSubstr("12/28/2026 10:00:"));
  EXPECT_THAT(board->LeaderboardBotsSettingsUpdateDateTime, HasSubstr(" AM"));
  EXPECT_THAT(testing::ReadFile(data / "notifications.json"), HasSubstr("Sort Sprint is over"));

  hoursOn_ = 2;
  const std::string later = Run(data);
  EXPECT_THAT(later, HasSubstr("<color=red>Saved passed event dc_sort_sprint + 12/28/2026 10:00:"));
  EXPECT_THAT(later, Not(HasSubstr("DC event started")));
  const auto ended = testing::StoredRecord<DCGeneralDataSaveComponent>(data);
  ASSERT_TRUE(ended && ended->LastPassedEventSave);
  EXPECT_EQ(ended->LastPassedEventSave->Id(), "dc_sort_sprint");
  EXPECT_EQ(ended->CooldownDuration, 7200);
  EXPECT_FALSE(ended->PendingReward) << "the player who never joined is last: no place with a reward";

  const std::filesystem::path fresh = folder_.Path() / "fresh";
  hoursOn_ = 0;
  Run(fresh);
  hoursOn_ = 2;
  Run(fresh);
  EXPECT_EQ(Bots(fresh), Bots(data));
}

}  // namespace
}  // namespace Game
