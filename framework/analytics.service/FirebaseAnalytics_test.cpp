/*
 * Tests how the analytics service platform turns game events into client calls, and how the start
 * command behaves over repeated runs. The platform tests send events through a platform built on a
 * recording client and compare the text of each recorded call. The command tests run new command
 * objects against one shared state and client, because the state is what carries "already started"
 * from one run to the next. A client that throws once covers the path where a start fails and a
 * later run completes it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/async/testing/FrameDriver.h"
#include "engine/async/testing/LogCapture.h"
#include "framework/analytics.service/FirebaseAnalyticsPlatform.h"
#include "framework/analytics.service/InitializeFirebaseAnalyticsCommand.h"
#include "framework/analytics/testing/RecordingAnalyticsClients.h"

namespace Corvath::Analytics {
namespace {

using ::testing::ElementsAre;
using testing::RecordingServiceClient;

class FirebaseAnalyticsPlatformTest : public ::testing::Test {
 protected:
  std::shared_ptr<RecordingServiceClient> client_ = std::make_shared<RecordingServiceClient>();
  FirebaseAnalyticsPlatform platform_{client_};
};

TEST_F(FirebaseAnalyticsPlatformTest, MapValuesAreSentAsTheServicesKindsInMapOrder) {
  // Each value is chosen to expose a conversion. -9000000000 does not fit in 32 bits, so narrowing
  // would change it; 1.5f is exact in binary, so widening it to double adds no stray digits;
  // Decimal{99, 2} is 99 with two decimal places, 0.99. Both integer widths come out as longs, and
  // the bool as the text "True".
  platform_.TrackGameEvent("e", Parameters::Value()
                                    .Add("i", std::int32_t{7})
                                    .Add("l", std::int64_t{-9000000000})
                                    .Add("f", 1.5f)
                                    .Add("d", 2.25)
                                    .Add("price", Decimal{99, 2})
                                    .Add("b", true)
                                    .Add("mode", EnumName{"Sort"})
                                    .Add("s", "text")
                                    .Build());
  EXPECT_THAT(
      client_->calls,
      ElementsAre(R"(event e {i=7L, l=-9000000000L, f=1.5D, d=2.25D, price=0.99D, b="True", mode="Sort", s="text"})"));
  // Compares the double itself and exactly, so a rounding error can't hide behind the way the
  // recorded call is printed.
  EXPECT_EQ(std::get<double>(FirebaseAnalyticsPlatform::Convert({"price", Decimal{99, 2}}).value), 0.99);
}

TEST_F(FirebaseAnalyticsPlatformTest, TheShortFormsKeepTheirOneParameterAndNothingIsDropped) {
  platform_.TrackGameEvent("TotalSeconds");
  platform_.TrackGameEvent("level", "n", 12);
  platform_.TrackGameEvent("mode", "name", "Sort");
  // An empty business event adds no call: the list below holds the three game events and nothing
  // else.
  platform_.TrackBusinessEvent({});
  EXPECT_THAT(client_->calls, ElementsAre("event TotalSeconds", "event level {n=12L}", R"(event mode {name="Sort"})"));
}

TEST_F(FirebaseAnalyticsPlatformTest, AnAbsentValueFailsTheWholeEvent) {
  // The valid "a" comes before the absent value, so the empty call list below shows that no partly
  // converted event reaches the client.
  EXPECT_THROW(platform_.TrackGameEvent("e", Parameters::Value().Add("a", 1).Add("gone", std::monostate{}).Build()),
               std::invalid_argument);
  EXPECT_TRUE(client_->calls.empty());
}

// Fails at its first user id, then works.
class FailingOnceServiceClient final : public platform::analytics::IAnalyticsServiceClient {
 public:
  void SetUserId(std::string_view id) override {
    // The flag is set before the throw, so the next call goes through to the inner client. The
    // failed call is never recorded there.
    if (!failed_) {
      failed_ = true;
      throw std::runtime_error("service unavailable");
    }
    inner.SetUserId(id);
  }
  void SetUserProperty(std::string_view n, std::string_view v) override { inner.SetUserProperty(n, v); }
  void LogEvent(std::string_view n) override { inner.LogEvent(n); }
  void LogEvent(std::string_view n, std::string_view p, std::int64_t v) override { inner.LogEvent(n, p, v); }
  void LogEvent(std::string_view n, std::string_view p, std::string_view v) override { inner.LogEvent(n, p, v); }
  void LogEvent(std::string_view n, const std::vector<platform::analytics::ServiceParameter>& p) override {
    inner.LogEvent(n, p);
  }
  engine::Task<std::string> GetAppInstanceIdAsync() override { return inner.GetAppInstanceIdAsync(); }
  RecordingServiceClient inner;

 private:
  bool failed_ = false;
};

TEST(InitializeFirebaseAnalyticsCommandTest, IdentifiesTheUserTellsTheBuildAndReportsTheStartOnce) {
  engine::testing::FrameDriver frames;
  auto client = std::make_shared<RecordingServiceClient>();
  auto state = std::make_shared<FirebaseAnalyticsStateProvider>();
  engine::testing::LogCapture infos(engine::LogLevel::Info);
  // Each run builds a new command but shares the state. The second run finds the state set, so it
  // adds a log line and no client calls.
  for (int run = 0; run < 2; ++run) {
    auto task = InitializeFirebaseAnalyticsCommand(state, client, testing::FixedDeviceId("da-1")).Execute();
    // The task has to be finished without a frame being run, since Execute awaits nothing.
    ASSERT_TRUE(task.IsDone());
  }
#ifdef MORDANE_DEVELOPMENT
  // The expected text follows the build the test is compiled in, so the same test holds for
  // development and other builds.
  const std::string buildIsDebug = "property build_is_debug = True";
#else
  const std::string buildIsDebug = "property build_is_debug = False";
#endif
  // The order matters: the user id and the build property precede the event, and each appears once
  // after two runs.
  EXPECT_THAT(client->calls, ElementsAre("user da-1", buildIsDebug, "event app_open"));
  EXPECT_THAT(infos.Lines(), ElementsAre("[FirebaseAnalyticsPlatform] Initialized.",
                                         "[FirebaseAnalyticsPlatform] Is already initialized."));
}

TEST(InitializeFirebaseAnalyticsCommandTest, AFailedStartIsLoggedAndTriedAgainAtTheNextConsent) {
  engine::testing::FrameDriver frames;
  auto client = std::make_shared<FailingOnceServiceClient>();
  auto state = std::make_shared<FirebaseAnalyticsStateProvider>();
  engine::testing::LogCapture errors;
  (void)InitializeFirebaseAnalyticsCommand(state, client, testing::FixedDeviceId("da-1")).Execute();
  // The throw at SetUserId skips SetInitialized, which leaves the next run free to try again.
  EXPECT_FALSE(state->IsInitialized());
  ASSERT_FALSE(errors.Lines().empty());
  // Only the first line is compared, because the command logs a second error line with the
  // description of the exception.
  EXPECT_EQ(errors.Lines()[0],
            "<color=red>[FirebaseAnalyticsPlatform] Initialization failed. Error: service unavailable</color>");
  (void)InitializeFirebaseAnalyticsCommand(state, client, testing::FixedDeviceId("da-1")).Execute();
  EXPECT_TRUE(state->IsInitialized());
  // The retry repeats the whole sequence from the user id on, so the start event is the last call
  // to arrive.
  EXPECT_EQ(client->inner.calls.back(), "event app_open");
}

}  // namespace
}  // namespace Corvath::Analytics
