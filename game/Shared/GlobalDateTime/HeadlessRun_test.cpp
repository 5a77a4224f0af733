/*
 * Runs the game against a local web server and judges it from outside, by its log and the
 * notifications.json it leaves behind. An overlay folder carries the settings that point the game
 * to that server. Both runs share one data folder, so the second shows what happens to the
 * reminders of the first.
 */
#include <ctime>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/io/testing/TempDir.h"
#include "game/Shared/testing/GameRun.h"
#include "platform/http/testing/LocalHttpServer.h"

namespace Game {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

using testing::ReadFile;
using testing::WriteFile;

std::string RunGame(const std::filesystem::path& dataDir, const std::filesystem::path& overlay) {
  return testing::RunGame(dataDir, overlay, 8);
}

// The ids and the local times of day (in minutes) of the scheduled notifications.
std::vector<std::pair<int, int>> Scheduled(const std::filesystem::path& dataDir) {
  std::vector<std::pair<int, int>> scheduled;
  const nlohmann::json file = nlohmann::json::parse(ReadFile(dataDir / "notifications.json"));
  for (const nlohmann::json& entry : file["scheduled"]) {
    // Whole seconds, since localtime_r takes a time_t and the file holds milliseconds.
    const std::time_t seconds = entry["fireTimeMs"].get<std::int64_t>() / 1000;
    std::tm local{};
    ::localtime_r(&seconds, &local);
    // Minutes since local midnight, so 14:30 becomes 14 * 60 + 30 = 870.
    scheduled.emplace_back(entry["id"].get<int>(), local.tm_hour * 60 + local.tm_min);
  }
  return scheduled;
}

TEST(HeadlessRunTest, AsksTheLocalTimeSourceRunsTheChainAndSchedulesTheReminders) {
  platform::testing::LocalHttpServer web;
  web.Server().Get("/", [](const httplib::Request&, httplib::Response& response) {
    response.set_header("Date", "Sat, 26 Dec 2026 15:39:29 GMT");
  });
  engine::testing::TempDir folder;
  const auto overlay = folder.Path() / "overlay";
  const auto data = folder.Path() / "data";
  // Written after the server has been created, because its URL goes into the settings.
  WriteFile(overlay / "Settings/GlobalDateTimeSettings.json", R"({"FirstWebAddress": ")" + web.Url() + R"("})");
  WriteFile(overlay / "Configs/check_connection.json", R"({"ShouldCheckConnection": true})");
  std::filesystem::create_directories(data);

  const std::string log = RunGame(data, overlay);
  const std::string firstTry = "Connection try: " + web.Url() + ", try = 0, timeout = 8";
  EXPECT_THAT(log, HasSubstr(firstTry));
  // Equal first and last positions mean a single occurrence. Two failed searches would be equal as
  // well, so this relies on the HasSubstr check above.
  EXPECT_EQ(log.find(firstTry), log.rfind(firstTry)) << "asked once";
  EXPECT_THAT(log, Not(HasSubstr("try = 1")));
  EXPECT_THAT(log, Not(HasSubstr("Connection try failed.")));
  EXPECT_THAT(log, HasSubstr("NetVerified"));
  EXPECT_THAT(log, HasSubstr("[PrivateDnsChecker]: Private DNS is not enabled on device."));
  const auto first = Scheduled(data);
  ASSERT_EQ(first.size(), 3u);
  // The first run numbers its reminders 0 to 2, and each lies between 9:00 and 21:00 local time,
  // both included (540 to 1260 minutes).
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].first, static_cast<int>(i));
    EXPECT_GE(first[i].second, 9 * 60) << i;
    EXPECT_LE(first[i].second, 21 * 60) << i;
  }

  RunGame(data, overlay);
  const auto second = Scheduled(data);
  ASSERT_EQ(second.size(), 3u) << "the first run's reminders are cancelled";
  // The ids go on from the first run's 0 to 2 instead of starting again.
  EXPECT_EQ(second[0].first, 3);
  EXPECT_EQ(second[2].first, 5);
}

}  // namespace
}  // namespace Game
