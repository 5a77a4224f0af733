// The support window in the whole game: the real binary, headless on the fixed clock, from a new player's
// first sort level through the pause window's Support button to the stored report.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/io/Files.h"
#include "engine/io/testing/TempDir.h"
#include "engine/render/ImageCodec.h"
#include "engine/resources/ResourceStore.h"
#include "framework/Shared/Reporting/testing/Base64Decode.h"
#include "game/Shared/testing/GameRun.h"
#include "platform/http/testing/LocalHttpServer.h"

namespace Game {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testing::WriteFile;

// From the home page into sort level 1, the pause button, then the Support button of the pause window.
constexpr const char* kToTheSupportWindow =
    "0.5 tap 540 1217\n"
    "1.0 wait-for 30 log Loading level 1 with id\n"
    "3.0 tap 110 100\n"
    "3.5 wait-for 10 ui SortPauseWindow/Panel/SupportButton\n"
    "4.0 tap 540 1725\n"
    "4.5 wait-for 10 ui MordaneSupportWindow/Panel/Form/Message\n";

class SupportRun : public ::testing::Test {
 protected:
  SupportRun() {
    WriteFile(
        overlay_ / "Configs/tutorials_config.json",
        R"({"homePageTutorialConfig": {"isGameStartTutorialEnabled": false, "isHomePageTutorialEnabled": false}})");
  }

  std::string Run(const std::string& script, const std::string& environment = "") {
    const auto path = folder_.Path() / "script.txt";
    WriteFile(path, "0 wait-for 60 log AppOpeningDone\n" + script);
    return testing::RunGameWith(data_, overlay_, "--fixed-fps 30 --script '" + path.string() + "'", environment);
  }
  std::string Dump(const std::string& name) const { return (folder_.Path() / name).string(); }
  // The text of the dumped element whose path ends in `path`; empty when it is not shown.
  std::optional<std::string> TextIn(const std::string& dump, const std::string& path) const {
    for (const auto& element : nlohmann::json::parse(engine::files::ReadAllText(Dump(dump)))) {
      if (element.value("path", "").ends_with(path))
        return element["text"].is_string() ? element["text"].get<std::string>() : "";
    }
    return std::nullopt;
  }
  std::vector<std::filesystem::path> Records(const std::string& child) const {
    std::vector<std::filesystem::path> files;
    const auto folder = data_ / "realtime-database" / child;
    if (!std::filesystem::exists(folder)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
    return files;
  }

  engine::testing::TempDir folder_;
  std::filesystem::path data_ = folder_.Path() / "data";
  std::filesystem::path overlay_ = folder_.Path() / "overlay";
};

TEST_F(SupportRun, ABugReportFromThePauseWindowIsStoredWithTheLevelTheSaveTheLogsAndTheScreen) {
  const std::string log = Run(std::string(kToTheSupportWindow) + "5.0 dump-ui " + Dump("form.json") +
                              "\n"
                              "5.2 tap 540 1295\n"
                              "5.4 type It froze after the first pour\n"
                              "5.8 tap 335 1485\n"
                              "5.8 wait-for 5 ui MordaneSupportWindow/Panel/Submitting/Progress\n"
                              "5.8 dump-ui " +
                              Dump("sending.json") +
                              "\n"
                              "8.0 dump-ui " +
                              Dump("after.json") +
                              "\n"
                              "8.1 quit\n");
  EXPECT_THAT(log, HasSubstr("Recording frame"));
  EXPECT_EQ(TextIn("sending.json", "Submitting/Progress"), "50%");
  EXPECT_EQ(TextIn("after.json", "MordaneSupportWindow"), std::nullopt);
  EXPECT_EQ(TextIn("after.json", "SortPauseWindow"), std::nullopt);

  const auto records = Records("reports");
  ASSERT_EQ(records.size(), 1u);
  const std::string text = engine::files::ReadAllText(records[0]);
  const auto record = nlohmann::ordered_json::parse(text);
  std::vector<std::string> keys;
  for (const auto& [key, value] : record.items()) keys.push_back(key);
  EXPECT_THAT(keys, ::testing::ElementsAre("Description", "DeviceId", "Device", "OS", "AppVersion", "Level", "Save",
                                           "Logs", "Screenshot"));
  EXPECT_EQ(record["Description"], "It froze after the first pour");
  EXPECT_EQ(record["Level"], 1);
  EXPECT_EQ(VelloricGames::Reporting::testing::FromBase64(record["Save"]),
            engine::files::ReadAllText(data_ / "save.dat"));
  const std::string logs = VelloricGames::Reporting::testing::FromBase64(record["Logs"]);
  EXPECT_THAT(logs, HasSubstr("Loading level 1 with id"));
  EXPECT_TRUE(std::all_of(logs.begin(), logs.end(), [](char c) { return static_cast<unsigned char>(c) < 128; }));
  const std::string jpeg = VelloricGames::Reporting::testing::FromBase64(record["Screenshot"]);
  const engine::FrameBuffer screen = engine::ImageCodec::Decode(engine::Bytes(jpeg.begin(), jpeg.end()), "screenshot");
  EXPECT_EQ(screen.Width(), 1080);
  EXPECT_EQ(screen.Height(), 1920);
  // Nothing of the save's key settings reaches the record, in its text or its logs.
  const auto keySettings = nlohmann::json::parse(
      engine::files::ReadAllText(engine::ResourceStore::PackagedRoot() / "Settings/SaveEncryptionSettings.json"));
  for (const auto& [name, value] : keySettings.items()) {
    EXPECT_THAT(text, Not(HasSubstr(value.get<std::string>()))) << name;
    EXPECT_THAT(logs, Not(HasSubstr(value.get<std::string>()))) << name;
  }
}

TEST_F(SupportRun, AReportTheDatabaseRefusesShowsTheErrorViewUntilTheWindowClosesFiveSecondsLater) {
  platform::testing::LocalHttpServer server;
  std::atomic<int> puts{0};
  server.Server().Put(R"(/db/(.*))", [&](const httplib::Request&, httplib::Response& response) {
    ++puts;
    response.status = 403;
  });
  Run(std::string(kToTheSupportWindow) +
          "5.2 tap 540 1295\n"
          "5.4 type Nothing works\n"
          "5.8 tap 335 1485\n"
          "5.8 wait-for 5 ui MordaneSupportWindow/Panel/Error\n"
          "5.8 dump-ui " +
          Dump("error.json") +
          "\n"
          "10.3 dump-ui " +
          Dump("still.json") +
          "\n"
          "11.5 dump-ui " +
          Dump("closed.json") +
          "\n"
          "11.6 quit\n",
      "MORDANE_REALTIME_DATABASE_URL='" + server.Url("/db") + "'");
  EXPECT_EQ(puts.load(), 1);
  EXPECT_NE(TextIn("error.json", "MordaneSupportWindow/Panel/Error"), std::nullopt);
  EXPECT_EQ(TextIn("error.json", "MordaneSupportWindow/Panel/Form"), std::nullopt);
  EXPECT_NE(TextIn("still.json", "MordaneSupportWindow/Panel/Error"), std::nullopt);
  EXPECT_EQ(TextIn("closed.json", "MordaneSupportWindow"), std::nullopt);
  EXPECT_TRUE(Records("reports").empty());
}

TEST_F(SupportRun, ALowRatingLeadsToTheFeedbackFormWhoseMessageIsStoredBeforeTheThankYouWindow) {
  // The rate-us window after the first level of the session.
  WriteFile(overlay_ / "Configs/rate_us.json",
            R"({"isEnabled": true, "maxShowNumber": 3,
                "firstShowSettings": {"minPassedLevelsInSession": 1, "sessionsGap": 0},
                "defaultShowSettings": {"minPassedLevelsInSession": 1, "sessionsGap": 0}})");
  Run("0.5 tap 540 1217\n"
      "1.0 wait-for 30 log Loading level 1 with id\n"
      "2.0 tap 405 981\n"  // the single red cube onto the red bottle
      "2.5 tap 135 981\n"
      "3.5 tap 945 981\n"  // the orange pair onto the orange pair
      "4.0 tap 675 981\n"
      "5.0 wait-for 20 ui MordaneRateUsWindow/Panel/Stars/Star1\n"
      "6.5 tap 220 940\n"  // one star
      "7.0 wait-for 10 ui RateUsFeedbackWindow/Panel/Form/Message\n"
      "7.6 tap 540 1035\n"
      "7.8 type Too few levels\n"
      "8.0 tap 335 1225\n"
      "8.0 wait-for 10 ui ThankYouWindow\n"
      "8.1 quit\n");
  const auto records = Records("feedbacks");
  ASSERT_EQ(records.size(), 1u);
  const auto record = nlohmann::ordered_json::parse(engine::files::ReadAllText(records[0]));
  std::vector<std::string> keys;
  for (const auto& [key, value] : record.items()) keys.push_back(key);
  EXPECT_THAT(keys, ::testing::ElementsAre("Description", "DeviceId", "Device", "OS", "AppVersion", "Level"));
  EXPECT_EQ(record["Description"], "Too few levels");
  EXPECT_EQ(record["Level"], 2);  // the level provider has moved on to the next level by then
  EXPECT_TRUE(Records("reports").empty());
}

}  // namespace
}  // namespace Game
