/*
 * Covers both routes of an event, to the service client and to the log, with the same three
 * parameters.
 */
#include "framework/configs/AnalyticsWrapper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"
#include "framework/analytics/testing/RecordingAnalyticsClients.h"

namespace Corvath::Configs {
namespace {

using ::testing::ElementsAre;

// The names are not in alphabetical order, so a route that sorted them would fail the comparison.
const EventParameters kAppliedTest{{"config_name", "rank_system"}, {"ab_test_name", "rank"}, {"variant", "b"}};

TEST(AnalyticsWrapperTest, EventsReachTheServiceClientWithTextParametersInOrder) {
  auto client = std::make_shared<Analytics::testing::RecordingServiceClient>();
  AnalyticsWrapper wrapper([client] { return client; });
  wrapper.SendEvent("ab_test_config_applied", kAppliedTest);
  EXPECT_THAT(
      client->calls,
      ElementsAre(R"(event ab_test_config_applied {config_name="rank_system", ab_test_name="rank", variant="b"})"));
}

TEST(AnalyticsWrapperTest, WithoutAServiceClientTheEventGoesToTheLog) {
  // The capture has to exist before the event is sent, or the line would be missed.
  engine::testing::LogCapture infos(engine::LogLevel::Info);
  // The source is present here but answers null, which is a different case from a wrapper built
  // without a source.
  AnalyticsWrapper([] {
    return std::shared_ptr<platform::analytics::IAnalyticsServiceClient>();
  }).SendEvent("ab_test_config_applied", kAppliedTest);
  EXPECT_THAT(infos.Lines(),
              ElementsAre("[Analytics] ab_test_config_applied config_name=rank_system ab_test_name=rank variant=b"));
}

}  // namespace
}  // namespace Corvath::Configs
