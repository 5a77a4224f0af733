#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/FrameDriver.h"
#include "engine/io/AsyncFileWriter.h"
#include "engine/io/Files.h"
#include "engine/io/testing/TempDir.h"
#include "platform/analytics/AnalyticsServiceStandIn.h"
#include "platform/analytics/AttributionStandIn.h"
#include "platform/analytics/testing/RecordedCalls.h"

namespace platform::analytics {
namespace {

using testing::CallsOf;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::ParameterOf;
using testing::ReadRecordedCalls;

// Turns each callback into one line of text with its own prefix, so a test can compare plain
// strings to see which callback came, with what text and in which order.
class ConversionRecorder final : public IAttributionReceiver {
 public:
  void OnConversionDataSuccess(const std::string& json) override { notes.push_back("data " + json); }
  void OnConversionDataFail(const std::string& error) override { notes.push_back("data failed " + error); }
  void OnAppOpenAttribution(const std::string& text) override { notes.push_back("open " + text); }
  void OnAppOpenAttributionFailure(const std::string& error) override { notes.push_back("open failed " + error); }
  std::vector<std::string> notes;
};

// Answers that every variable is unset, so a variable set on the machine that runs the tests can't
// change the conversion data.
const char* NoEnvironment(const char*) { return nullptr; }

// The order of the members matters: preferences is built from folder and writer, and file from
// folder, so both must be declared after them. Destruction runs the other way, which ends the
// preferences before the writer and folder they use.
struct StandInRig {
  engine::testing::TempDir folder;
  engine::AsyncFileWriter writer;
  engine::PreferencesStore preferences{folder / "prefs.json", writer};
  std::filesystem::path file = folder / "analytics" / "attribution.jsonl";

  // Each call gives a new client over the same preferences and log path, which is how a test plays
  // a second launch. The client must be owned by a shared pointer, because Start reaches it
  // through a weak one.
  std::shared_ptr<AttributionStandIn> NewAttribution(AttributionStandInSettings settings = {},
                                                     engine::GetEnvFunction getEnv = NoEnvironment) {
    return std::make_shared<AttributionStandIn>(std::make_shared<AnalyticsCallLog>(file, AnalyticsRecordSettings{}),
                                                preferences, std::move(settings), getEnv);
  }
};

// Started twice in one data folder (two launches): an organic first launch, then a later one.
TEST(AttributionStandInTest, DeliversAnOrganicFirstLaunchOncePerDataFolderOnTheFrameAfterStart) {
  StandInRig rig;
  engine::testing::FrameDriver frames;
  std::vector<std::string> notes;
  for (int launch = 0; launch < 2; ++launch) {
    // The new client has not been started, but the preferences live on in the rig: the first pass
    // finds no launch counted and reports true, the second finds 1 and reports false.
    auto client = rig.NewAttribution();
    auto receiver = std::make_shared<ConversionRecorder>();
    client->Initialize("secret-key", "app", receiver);
    client->Start();
    // Start itself must not call the receiver while a frame loop is there to wait for.
    EXPECT_TRUE(receiver->notes.empty());
    frames.RunFrame();
    // The second frame would show a repeated delivery; the count below must still be 1.
    frames.RunFrame();
    ASSERT_EQ(receiver->notes.size(), 1u);
    notes.push_back(receiver->notes.front());
  }
  // The JSON library writes object keys in sorted order, so comparing the exact text is stable.
  EXPECT_EQ(notes[0], R"(data {"af_status":"Organic","is_first_launch":true})");
  EXPECT_EQ(notes[1], R"(data {"af_status":"Organic","is_first_launch":false})");
}

TEST(AttributionStandInTest, TheDeveloperKeyIsNeverWritten) {
  StandInRig rig;
  {
    // The client ends with this block, and gives up its log, before the file is read.
    auto client = rig.NewAttribution();
    client->Initialize("secret-key", "app", nullptr);
    client->Initialize("", "app", nullptr);
  }
  const std::string text = engine::files::ReadAllText(rig.file);
  // Searches the raw text of the file, so the key would be found in whatever field it had slipped
  // into.
  EXPECT_THAT(text, Not(HasSubstr("secret-key")));
  const auto inits = CallsOf(ReadRecordedCalls(rig.file), "initSDK", "");
  ASSERT_EQ(inits.size(), 2u);
  EXPECT_EQ(ParameterOf(inits[0], "devKey"), "key set");
  EXPECT_EQ(ParameterOf(inits[1], "devKey"), "key missing");
}

TEST(AttributionStandInTest, ConversionDataComesFromTheNamedFileBeforeTheSettings) {
  StandInRig rig;
  // Static, so the lambda below can use it without a capture, and the pointer the lambda returns
  // stays valid after it returns.
  static std::string dataFile;
  dataFile = rig.folder.Write("conversion.json", R"({"campaign":"from file"})").string();
  AttributionStandInSettings settings;
  settings.conversionData = nlohmann::json{{"campaign", "from settings"}};
  // With no variable set the settings win; the same settings lose below once the variable names a
  // file.
  EXPECT_EQ(rig.NewAttribution(settings)->ConversionData(), R"({"campaign":"from settings"})");
  const auto fromFile = [](const char* name) -> const char* {
    return std::string_view(name) == AttributionStandInSettings::ConversionDataVariable ? dataFile.c_str() : nullptr;
  };
  EXPECT_EQ(rig.NewAttribution(settings, fromFile)->ConversionData(), R"({"campaign":"from file"})");
}

TEST(AttributionStandInTest, TheOtherNotificationsComeOnRequest) {
  StandInRig rig;
  auto client = rig.NewAttribution();
  auto receiver = std::make_shared<ConversionRecorder>();
  client->Initialize("key", "app", receiver);
  // These three reach the receiver within the call, so neither Start nor a frame is needed.
  client->DeliverConversionDataFailure("e1");
  client->DeliverAppOpenAttribution("a");
  client->DeliverAppOpenAttributionFailure("e2");
  EXPECT_THAT(receiver->notes, ::testing::ElementsAre("data failed e1", "open a", "open failed e2"));
}

TEST(AnalyticsServiceStandInTest, RecordsEachCallWithTheServicesParameterKinds) {
  StandInRig rig;
  const auto file = rig.folder / "service.jsonl";
  {
    AnalyticsServiceStandIn service(std::make_shared<AnalyticsCallLog>(file, AnalyticsRecordSettings{}),
                                    rig.preferences);
    service.SetUserId("user");
    service.SetUserProperty("build_is_debug", "True");
    service.LogEvent("app_open");
    // The C++ type of each value picks the variant's alternative and so the recorded type: int64_t
    // gives "long", 1.5 gives "double" and the string gives "string".
    service.LogEvent("LevelEnded", {{"level", std::int64_t{7}}, {"time", 1.5}, {"mode", std::string("Sort")}});
  }
  const auto calls = ReadRecordedCalls(file);
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].at("call"), "setUserId");
  EXPECT_EQ(calls[0].at("name"), "user");
  EXPECT_EQ(ParameterOf(calls[1], "value"), "True");
  EXPECT_EQ(calls[2].at("name"), "app_open");
  // Compared as parsed JSON: the order of keys inside an object doesn't count, but the order of
  // the parameters in the array does.
  EXPECT_EQ(
      calls[3].at("params"),
      nlohmann::json::parse(R"([{"key":"level","type":"long","value":7},{"key":"time","type":"double","value":1.5},)"
                            R"({"key":"mode","type":"string","value":"Sort"}])"));
}

// The id is made once, kept in the preferences, and answered on a later frame.
TEST(AnalyticsServiceStandInTest, TheAppInstanceIdIsKeptAndAnsweredLater) {
  StandInRig rig;
  engine::testing::FrameDriver frames;
  AnalyticsServiceStandIn service(std::make_shared<AnalyticsCallLog>(rig.folder / "s.jsonl", AnalyticsRecordSettings{}),
                                  rig.preferences);
  auto answer = service.GetAppInstanceIdAsync();
  EXPECT_FALSE(answer.IsDone());
  // Stops the test if no answer comes, so Result is read only from a finished task.
  ASSERT_TRUE(frames.RunUntil([&] { return answer.IsDone(); }, 5));
  const std::string id = answer.Result();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(rig.preferences.GetString(AnalyticsServiceStandIn::AppInstanceIdKey), id);
  EXPECT_EQ(service.AppInstanceId(), id);
}

}  // namespace
}  // namespace platform::analytics
