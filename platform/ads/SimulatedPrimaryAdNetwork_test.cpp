/*
 * Steps a test engine through the configured delay and checks what the simulated network reports
 * before and after it. A second test loads the packaged settings and requires an unknown geography
 * name to throw.
 */
#include "platform/ads/SimulatedPrimaryAdNetwork.h"

#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"

namespace platform::ads {
namespace {

TEST(SimulatedPrimaryAdNetworkTest, ReportsItselfInitialisedAfterTheSettingsDelay) {
  engine::testing::TestEngine engine(0.1);
  PrimaryAdNetworkSettings settings;
  settings.initializationDelaySeconds = 1.0;
  settings.userGeography = ConsentFlowUserGeography::Gdpr;
  settings.consentDialogState = ConsentDialogState::Applies;
  auto network = std::make_shared<SimulatedPrimaryAdNetwork>(settings);
  std::vector<SdkConfiguration> reports;
  network->AddInitializedListener([&](const SdkConfiguration& configuration) { reports.push_back(configuration); });

  network->Initialize();
  // The repeated call must not start a second delay; the size check below expects exactly one
  // report.
  network->Initialize();
  // 0.85 s falls short of the 1.0 s delay, and the further 0.3 s below brings the total to 1.15 s,
  // past it.
  engine.Seconds(0.85);
  EXPECT_FALSE(network->IsInitialized());
  EXPECT_EQ(network->UserGeography(), ConsentFlowUserGeography::Unknown);
  engine.Seconds(0.3);
  ASSERT_TRUE(network->IsInitialized());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].consentDialogState, ConsentDialogState::Applies);
  EXPECT_EQ(network->UserGeography(), ConsentFlowUserGeography::Gdpr);

  // Starts with a text so that a callback that never runs fails the check, because success is
  // reported as nullopt.
  std::optional<std::string> error = "not called";
  network->ShowConsentFlowForExistingUser([&](const std::optional<std::string>& result) { error = result; });
  EXPECT_EQ(error, std::nullopt);
  EXPECT_TRUE(network->HasUserConsent());
}

TEST(SimulatedPrimaryAdNetworkTest, PackagedSettingsParse) {
  const engine::ResourceStore resources(engine::ResourceStore::PackagedRoot());
  const auto settings = PrimaryAdNetworkSettings::Load(resources);
  EXPECT_GT(settings.initializationDelaySeconds, 0.0);
  EXPECT_THROW((void)nlohmann::json::parse(R"({"userGeography": "Mars"})").get<PrimaryAdNetworkSettings>(),
               std::invalid_argument);
}

}  // namespace
}  // namespace platform::ads
