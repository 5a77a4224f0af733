// The revenue of paid impressions handed to the attribution client.
#include "game/Analytics/AppsFlyerConnector.h"

#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"
#include "game/Analytics/AdRevenueFilter.h"
#include "game/Analytics/testing/RecordingAttributionClient.h"

namespace Game {
namespace {

using platform::analytics::AttributionParameters;
using platform::analytics::MediationNetwork;

// Joins a real signal bus to the connector and a recording client. Firing one impression runs the
// whole path, and the tests then read what the client was given.
class AppsFlyerConnectorTest : public ::testing::Test {
 protected:
  AppsFlyerConnectorTest() {
    // The signal is declared before Initialize subscribes to it.
    signals_->DeclareSignal<Corvath::Ads::AdRevenueReceived>();
    connector_.Initialize();
  }
  // Fires one impression in which only the mediator, format and revenue vary. The format is set
  // both on the signal and in its info; the connector reads the one in the info.
  void Impression(std::string mediator, Corvath::Ads::AdType format, double revenue) {
    signals_->Fire(Corvath::Ads::AdRevenueReceived{format,
                                                   {.AdMediator = std::move(mediator),
                                                    .AdUnitIdentifier = "unit-7",
                                                    .AdFormat = format,
                                                    .NetworkName = "SimNet",
                                                    .NetworkPlacement = "net-3",
                                                    .Placement = "ExtraBottle",
                                                    .CreativeIdentifier = "creative-1",
                                                    .Revenue = revenue,
                                                    .Currency = "USD",
                                                    .Country = "DE"}});
  }

  // The bus and the client must stay declared above connector_, which copies both pointers when it
  // is constructed.
  std::shared_ptr<engine::SignalBus> signals_ = std::make_shared<engine::SignalBus>();
  std::shared_ptr<testing::RecordingAttributionClient> client_ =
      std::make_shared<testing::RecordingAttributionClient>();
  AppsFlyerConnector connector_{signals_, client_};
};

TEST_F(AppsFlyerConnectorTest, EachImpressionIsLoggedWithItsMediationServicesIdAndTheAdsDetailsInOrder) {
  struct Case {
    std::string mediator;
    Corvath::Ads::AdType format;
    MediationNetwork network;
    std::string formatName;
  };
  // The third case differs from the first mediator only in the case of one letter and must fall to
  // LevelPlay, which pins the exact comparison.
  for (const Case& c : {Case{"AppLovinMax", Corvath::Ads::AdType::Rewarded, MediationNetwork::AppLovinMax, "Rewarded"},
                        Case{"LevelPlay", Corvath::Ads::AdType::Banner, MediationNetwork::LevelPlay, "Banner"},
                        Case{"appLovinMax", Corvath::Ads::AdType::AppOpen, MediationNetwork::LevelPlay, "AppOpen"}}) {
    SCOPED_TRACE(c.mediator);
    // Cleared on each round, so that the size of 1 and index 0 below belong to this case alone.
    client_->revenues.clear();
    Impression(c.mediator, c.format, 0.02);
    ASSERT_EQ(client_->revenues.size(), 1u);
    const auto& [record, additional] = client_->revenues[0];
    EXPECT_EQ(record.monetizationNetwork, "SimNet");
    EXPECT_EQ(record.mediationNetwork, c.network);
    EXPECT_EQ(record.currency, "USD");
    // Exact equality is right for this double, since the value is passed on without arithmetic.
    EXPECT_EQ(record.revenue, 0.02);
    // The whole set is compared, so the creative identifier set in Impression would fail the test
    // if it were ever added.
    EXPECT_EQ(additional, (AttributionParameters{{"adUnitId", "unit-7"},
                                                 {"adFormat", c.formatName},
                                                 {"networkPlacement", "net-3"},
                                                 {"placement", "ExtraBottle"},
                                                 {"country", "DE"}}));
  }
}

// Covers both sides of the limit: -0.01 is stopped before the client, while exactly 0 passes.
TEST_F(AppsFlyerConnectorTest, ANegativeRevenueIsDroppedWithTheWarningAndAZeroOneIsLogged) {
  engine::testing::LogCapture warnings(engine::LogLevel::Warning);
  Impression("AppLovinMax", Corvath::Ads::AdType::Interstitial, -0.01);
  EXPECT_TRUE(client_->revenues.empty());
  // The capture must hold this single line, so a repeated warning would fail as well.
  EXPECT_EQ(warnings.Lines(), std::vector<std::string>{std::string(kNegativeAdRevenueWarning)});
  Impression("AppLovinMax", Corvath::Ads::AdType::Interstitial, 0);
  // The dropped impression left the list empty, so the one entry is the zero revenue.
  EXPECT_EQ(client_->revenues.size(), 1u);
}

}  // namespace
}  // namespace Game
