/*
 * Covers the attribution module with recording clients that keep each call as a line of text, so
 * the tests compare content and order of calls. Three parts are tested: AppsFlyerPlatform sending
 * events, AppsFlyerTrackerCallbacks turning conversion data into events and properties for the
 * service client, and InitializeAppsFlyerAnalyticsCommand starting the client. The last part runs
 * on a frame driver, because the command is still waiting when Execute returns.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/FrameDriver.h"
#include "engine/async/testing/LogCapture.h"
#include "engine/io/testing/TempDir.h"
#include "framework/analytics.attribution/AppsFlyerAnalyticsInstaller.h"
#include "framework/analytics.attribution/AppsFlyerPlatform.h"
#include "framework/analytics.attribution/AppsFlyerTrackerCallbacks.h"
#include "framework/analytics.attribution/InitializeAppsFlyerAnalyticsCommand.h"
#include "framework/analytics/testing/RecordingAnalyticsClients.h"

namespace Corvath::Analytics {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using testing::RecordingAttributionClient;
using testing::RecordingServiceClient;

TEST(AppsFlyerPlatformTest, EventsGoOutAsTextMapsAndTotalSecondsNever) {
  auto client = std::make_shared<RecordingAttributionClient>();
  AppsFlyerPlatform platform(client);
  // The dropped name is tried with no parameter, with one and with a map, since the check sits in
  // two of the overloads and the others forward to them.
  platform.TrackGameEvent("TotalSeconds");
  platform.TrackGameEvent("TotalSeconds", "n", 3);
  platform.TrackGameEvent("TotalSeconds", Parameters::Value().Add("n", 3).Build());
  platform.TrackGameEvent("start");
  platform.TrackGameEvent("level", "level", 12);
  platform.TrackGameEvent("won", Parameters::Value().Add("b", true).Add("m", EnumName{"Sort"}).Add("r", 0.5).Build());
  platform.TrackBusinessEvent({});
  // Seven tracking calls leave three lines: the three "TotalSeconds" events and the business event
  // are missing. Values arrive as text, so true becomes "True" and the enum name is sent as it
  // stands.
  EXPECT_THAT(client->calls,
              ElementsAre("event start {}", "event level {level=12}", "event won {b=True, m=Sort, r=0.5}"));
  // A parameter without a value is refused with an exception instead of being sent as empty text.
  EXPECT_THROW(platform.TrackGameEvent("x", Parameters::Value().Add("gone", std::monostate{}).Build()),
               std::invalid_argument);
}

// Feeds conversion JSON straight into the callbacks. Events and properties land in service_, while
// the client's own log lines land in attribution_, so each side can be checked alone.
class AppsFlyerConversionTest : public ::testing::Test {
 protected:
  void Receive(const std::string& json) { callbacks_.OnConversionDataSuccess(json); }
  std::vector<std::string> Properties() const {
    std::vector<std::string> names;
    for (const auto& call : service_->calls) {
      // "property " is 9 characters long, so the name starts at 9 and runs up to " = ". For
      // "property af_campaign = c" the separator is at 20, which gives the 11 characters of
      // "af_campaign".
      if (call.starts_with("property ")) names.push_back(call.substr(9, call.find(" = ") - 9));
    }
    return names;
  }

  std::shared_ptr<RecordingAttributionClient> attribution_ = std::make_shared<RecordingAttributionClient>();
  std::shared_ptr<RecordingServiceClient> service_ = std::make_shared<RecordingServiceClient>();
  AppsFlyerTrackerCallbacks callbacks_{attribution_, service_};
};

TEST_F(AppsFlyerConversionTest, AFirstLaunchWithACampaignReportsTheOpenTheCampaignAndItsCategory) {
  Receive(R"({"is_first_launch": true, "campaign": "0|a|b|Puzzle_Install", "media_source": "ads",
              "af_status": "Non-organic", "cost_cents_USD": 12.5, "orig_cost": "0.25", "af_channel": "ch"})");
  // The open event must come first. orig_cost was sent as the text "0.25" but goes out as a
  // number, like cost_cents_usd.
  EXPECT_EQ(
      service_->calls[0],
      R"(event af_first_open {campaign="0|a|b|Puzzle_Install", source="ads", status="Non-organic", cost_cents_usd=12.5D, orig_cost=0.25D})");
  EXPECT_EQ(service_->calls[1], R"(event campaign_details {campaign="0|a|b|Puzzle_Install", source="ads"})");
  // All eleven properties are set even though the JSON lacks some of the values, such as
  // campaign_id and adset. The category follows as a twelfth.
  EXPECT_THAT(Properties(), ElementsAre("af_campaign", "af_campaign_id", "af_cost_cents", "af_orig_cost",
                                        "af_media_source", "af_status", "af_adgroup_id", "af_adset", "af_adset_id",
                                        "af_cpi", "af_channel", "af_category"));
  EXPECT_THAT(service_->calls, Contains("property af_cost_cents = 12.5"));
  // The expected category is the last part of "0|a|b|Puzzle_Install" after the bars, in lower
  // case.
  EXPECT_EQ(service_->calls.back(), "property af_category = puzzle_install");
  EXPECT_THAT(attribution_->calls, ElementsAre(::testing::StartsWith("log didReceiveConversionData {")));
}

TEST_F(AppsFlyerConversionTest, AFirstLaunchWithoutACampaignOpensWithEmptyTextsAndNoCategory) {
  Receive(R"({"is_first_launch": true})");
  // Absent texts become empty strings and absent costs become 0, so the event keeps the same five
  // parameters.
  EXPECT_EQ(service_->calls[0],
            R"(event af_first_open {campaign="", source="", status="", cost_cents_usd=0D, orig_cost=0D})");
  EXPECT_THAT(service_->calls, Not(Contains(::testing::StartsWith("event campaign_details"))));
  // The property is still set, with empty text, although no campaign_details event goes out.
  EXPECT_THAT(service_->calls, Contains("property af_campaign = "));
  EXPECT_THAT(Properties(), Not(Contains("af_category")));
}

TEST_F(AppsFlyerConversionTest, ALaterLaunchSetsTheElevenPropertiesOnly) {
  Receive(R"({"is_first_launch": false, "campaign": "[install]"})");
  // Being the first call, campaign_details shows that no af_first_open came before it on a later
  // launch.
  EXPECT_EQ(service_->calls[0], R"(event campaign_details {campaign="[install]", source=""})");
  // Eleven, not twelve: the campaign is present, yet no category is set because this is not the
  // first launch.
  EXPECT_EQ(Properties().size(), 11u);
}

// A date in another form is left out; the events and properties of the other fields still go out.
TEST_F(AppsFlyerConversionTest, AnUnreadableFieldLeavesTheOthersGoingOut) {
  Receive(R"({"is_first_launch": true, "install_time": "12/01/2026", "campaign": "c"})");
  EXPECT_THAT(service_->calls[0], ::testing::StartsWith(R"(event af_first_open {campaign="c")"));
  // The eleven properties plus the category, so the rejected install_time took nothing else with
  // it.
  EXPECT_EQ(Properties().size(), 12u);
}

TEST_F(AppsFlyerConversionTest, UnreadableDataIsLoggedAndSendsNothing) {
  engine::testing::LogCapture errors;
  // The parser throws on this text; the callback must turn that into one log line and return
  // normally, as an exception would fail the test.
  Receive("{broken");
  EXPECT_THAT(service_->calls, IsEmpty());
  EXPECT_EQ(errors.Lines().size(), 1u);
}

TEST_F(AppsFlyerConversionTest, TheOtherNotificationsOnlyReachTheClientsLog) {
  callbacks_.OnConversionDataFail("e1");
  callbacks_.OnAppOpenAttribution("a");
  callbacks_.OnAppOpenAttributionFailure("e2");
  EXPECT_THAT(attribution_->calls, ElementsAre("log didReceiveConversionDataWithError e1", "log onAppOpenAttribution a",
                                               "log onAppOpenAttributionFailure e2"));
  EXPECT_THAT(service_->calls, IsEmpty());
}

// Answers the consent questions with fixed values. IsConsent is true throughout, so a test that
// expects "no" shows that the command does not pass this value on.
class FixedConsent final : public Game::Gdpr::IUserConsentProvider {
 public:
  FixedConsent(bool inRegion, bool answer) : inRegion_(inRegion), answer_(answer) {}
  bool IsConsent() const override { return true; }
  void SetConsent() override {}
  bool HasNativeGDPR() const override { return inRegion_; }
  bool IsInGdprRegion() const override { return inRegion_; }
  bool HasNativeConsentSet() const override { return answer_; }

 private:
  bool inRegion_;
  bool answer_;
};

// Each Run builds a new command over the same folder, state and clients. A second Run therefore
// sees what the first one left in state_, and reads whatever settings file is in the folder by
// then.
class InitializeAppsFlyerTest : public ::testing::Test {
 protected:
  void WriteSettings(const std::string& json) { folder_.Write("AppsFlyerSettings.json", json); }
  engine::Task<void> Run(bool inRegion = false, bool answer = false) {
    auto command = std::make_shared<InitializeAppsFlyerAnalyticsCommand>(
        state_, std::make_shared<engine::ResourceStore>(folder_.Path()), attribution_, service_,
        testing::FixedDeviceId("da-7"), std::make_shared<FixedConsent>(inRegion, answer));
    // The task can still be pending when Run returns, so the fixture holds the command to keep it
    // alive until the frames have finished it.
    commands_.push_back(command);
    return command->Execute();
  }
  void RunToEnd(bool inRegion = false, bool answer = false) {
    auto task = Run(inRegion, answer);
    // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
    ASSERT_TRUE(frames_.RunUntil([&] { return task.IsDone(); }, 100));
  }

  engine::testing::TempDir folder_;
  engine::testing::FrameDriver frames_;
  std::shared_ptr<AppsFlyerAnalyticsStateProvider> state_ = std::make_shared<AppsFlyerAnalyticsStateProvider>();
  std::shared_ptr<RecordingAttributionClient> attribution_ = std::make_shared<RecordingAttributionClient>();
  std::shared_ptr<RecordingServiceClient> service_ = std::make_shared<RecordingServiceClient>();
  std::vector<std::shared_ptr<InitializeAppsFlyerAnalyticsCommand>> commands_;
};

TEST_F(InitializeAppsFlyerTest, StartsTheClientInOrderAndOnlyOnce) {
  WriteSettings(R"({"appsFlyerDeveloperKey": "k", "iosAppId": "ios"})");
  engine::testing::LogCapture infos(engine::LogLevel::Info);
  auto first = Run();
  EXPECT_FALSE(first.IsDone());  // the wait after the start
  // The state must not say initialized while the wait is still running; it is set once the task
  // has finished.
  EXPECT_FALSE(state_->IsInitialized());
  ASSERT_TRUE(frames_.RunUntil([&] { return first.IsDone(); }, 100));
  RunToEnd();
  // The exact list covers both runs: the second adds no call. Consent has to be set before
  // "start".
  EXPECT_THAT(attribution_->calls, ElementsAre("init k ios", "debug off", "user da-7", "consent non-gdpr", "start"));
  EXPECT_TRUE(state_->IsInitialized());
  EXPECT_THAT(infos.Lines(), Contains("[AppsFlyerAnalyticsPlatform] Initialized. Starting SDK."));
  EXPECT_EQ(infos.Lines().back(), "[AppsFlyerAnalyticsPlatform] Is already initialized.");
}

// Inside the consent region the client gets the player's own answer, not consent taken for granted.
TEST_F(InitializeAppsFlyerTest, InsideTheConsentRegionThePlayersOwnAnswerIsPassedOn) {
  WriteSettings(R"({"appsFlyerDeveloperKey": "k"})");
  RunToEnd(true, false);
  // The player is in the region and has not agreed, so both answers are "no" although IsConsent
  // returns true.
  EXPECT_THAT(attribution_->calls, Contains("consent gdpr data=no ads=no"));
  // ConsentOf needs no command or client, so the opposite answer is checked directly.
  EXPECT_EQ(InitializeAppsFlyerAnalyticsCommand::ConsentOf(FixedConsent(true, true)).hasConsentForAdsPersonalization,
            true);
}

TEST_F(InitializeAppsFlyerTest, WithoutAUsableAccountNothingStartsAndTheNextConsentTriesAgain) {
  engine::testing::LogCapture infos(engine::LogLevel::Info);
  // No settings file exists yet for this run; the next one finds a file whose key is empty.
  // Neither may touch the client.
  RunToEnd();
  WriteSettings(R"({"appsFlyerDeveloperKey": ""})");
  RunToEnd();
  EXPECT_THAT(attribution_->calls, IsEmpty());
  EXPECT_FALSE(state_->IsInitialized());
  EXPECT_EQ(infos.Lines().back(), "[AppsFlyerAnalyticsPlatform] Non-valid settings.");
  WriteSettings(R"({"appsFlyerDeveloperKey": "k"})");
  // The failed runs left the state unset, so this run is not turned away as already initialized
  // and can start the client.
  RunToEnd();
  EXPECT_TRUE(state_->IsInitialized());
}

}  // namespace
}  // namespace Corvath::Analytics
