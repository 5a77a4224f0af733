// Two headless runs of the game binary on one fresh data folder, read through what the analytics stand-ins
// recorded: the clients start after consent, the attribution key is never written and the first launch is
// reported once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/testing/TempDir.h"
#include "platform/analytics/testing/RecordedCalls.h"

namespace app {
namespace {

using platform::analytics::testing::CallsOf;
using platform::analytics::testing::ParameterOf;
using platform::analytics::testing::ReadRecordedCalls;
using ::testing::HasSubstr;
using ::testing::Not;

// Starts the game binary as a separate process, twice on one data folder, and compares the calls
// recorded there after each run. A script makes each run quit once the awaited log lines have
// appeared. The second run must follow the first, because the checks rest on the stored state and
// on records that grow from run to run.
class AnalyticsRun : public ::testing::Test {
 protected:
  // `name` keeps each run's script and log apart, while the data folder is shared.
  std::string Run(const std::string& name) {
    // Until both clients have started and the conversion data has come in (its record's text is logged).
    const std::filesystem::path script = folder_.Write(name + ".script",
                                                       "0 wait-for 60 log AppOpeningDone\n"
                                                       "0 wait-for 60 log [FirebaseAnalyticsPlatform] Initialized.\n"
                                                       "0 wait-for 60 log IsFirstLaunch:\n"
                                                       "0.5 quit\n");
    const std::filesystem::path log = folder_ / (name + ".log");
    // The paths are quoted in case they contain spaces, and both output streams go to the log.
    const std::string command = std::string("\"") + MORDANE_BINARY +
                                "\" --headless --fixed-fps 60 --seconds 120 --script \"" + script.string() +
                                "\" --data-dir \"" + data_.string() + "\" > \"" + log.string() + "\" 2>&1";
    // EXPECT is used because ASSERT cannot return from a function with a result; a failure prints
    // the whole log.
    EXPECT_EQ(std::system(command.c_str()), 0) << engine::files::ReadAllText(log);
    return engine::files::ReadAllText(log);
  }
  std::filesystem::path Record(std::string_view name) const { return data_ / "analytics" / name; }

  // Gives the position of the first such call, or -1 if there is none, so callers must rule out -1
  // before indexing or trusting an order.
  static std::ptrdiff_t IndexOf(const std::vector<nlohmann::json>& calls, std::string_view call) {
    const auto found = std::find_if(calls.begin(), calls.end(), [&](const auto& c) { return c.at("call") == call; });
    return found == calls.end() ? -1 : found - calls.begin();
  }

  // Must stay declared before `data_`, whose initialiser uses it.
  engine::testing::TempDir folder_;
  std::filesystem::path data_ = folder_ / "data";
};

TEST_F(AnalyticsRun, TheClientsStartAfterConsentAndTheFirstLaunchIsReportedOnce) {
  const std::string firstLog = Run("first");
  EXPECT_THAT(firstLog, HasSubstr("Corvath.Analytics.DebugLog"));  // the test build is a development build

  const auto service = ReadRecordedCalls(Record("analytics-service.jsonl"));
  const auto attribution = ReadRecordedCalls(Record("attribution.jsonl"));
  ASSERT_FALSE(service.empty());
  ASSERT_FALSE(attribution.empty());

  // Stops the test before a -1 is used as an index below.
  ASSERT_GE(IndexOf(service, "setUserId"), 0);
  const std::string userId = service.at(IndexOf(service, "setUserId")).at("name");
  EXPECT_FALSE(userId.empty());
  // Both clients must get the same id, exactly once each.
  EXPECT_EQ(CallsOf(service, "setUserId", userId).size(), 1u);
  EXPECT_EQ(CallsOf(attribution, "setCustomerUserId", userId).size(), 1u);

  const auto buildIsDebug = CallsOf(service, "setUserProperty", "build_is_debug");
  ASSERT_EQ(buildIsDebug.size(), 1u);
  EXPECT_EQ(ParameterOf(buildIsDebug[0], "value"), "True");
  EXPECT_EQ(CallsOf(service, "logEvent", "app_open").size(), 1u);

  EXPECT_LT(IndexOf(attribution, "initSDK"), IndexOf(attribution, "startSDK"));
  // Without this the order check above would also pass with no initSDK call, since -1 is less than
  // any found position.
  EXPECT_GE(IndexOf(attribution, "initSDK"), 0);
  // The record holds this marker in place of the key itself.
  EXPECT_EQ(ParameterOf(attribution.at(IndexOf(attribution, "initSDK")), "devKey"), "key set");
  EXPECT_THAT(engine::files::ReadAllText(Record("attribution.jsonl")), Not(HasSubstr("desktop-stand-in-key")));
  EXPECT_THAT(firstLog, Not(HasSubstr("desktop-stand-in-key")));
  EXPECT_EQ(CallsOf(service, "logEvent", "af_first_open").size(), 1u);

  Run("second");
  // The records hold both runs, so a call made at each start now counts two, while the
  // first-launch event stays at one. Two calls with the old `userId` show that the id survived the
  // restart.
  const auto serviceAfter = ReadRecordedCalls(Record("analytics-service.jsonl"));
  EXPECT_EQ(CallsOf(serviceAfter, "logEvent", "app_open").size(), 2u);
  EXPECT_EQ(CallsOf(serviceAfter, "logEvent", "af_first_open").size(), 1u);
  EXPECT_EQ(CallsOf(serviceAfter, "setUserId", userId).size(), 2u);
}

}  // namespace
}  // namespace app
