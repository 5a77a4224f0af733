/*
 * Checks which failures make the listener fire and which signal they choose. The first test hands
 * errors straight to OnLoadFailed, so only the filtering is exercised. The second goes through
 * Initialize and a simulated network, so it also covers which formats are subscribed.
 */
#include "ads/AdLoadChecker/ApplovinErrorsListener.h"

#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "platform/ads/SimulatedPrimaryAdNetwork.h"

namespace Corvath::Ads {
namespace {

TEST(ApplovinErrorsListenerTest, ListedCodesAndWordsDecideWhichSignalFires) {
  engine::testing::TestEngine engine;
  auto signals = std::make_shared<engine::SignalBus>();
  signals->DeclareSignal<CaughtListenedApplovinAdsErrorCode>();
  signals->DeclareSignal<CaughtListenedApplovinAdsErrorMessage>();
  std::vector<std::string> fired;
  auto code = signals->Subscribe<CaughtListenedApplovinAdsErrorCode>([&] { fired.push_back("code"); });
  auto message = signals->Subscribe<CaughtListenedApplovinAdsErrorMessage>([&] { fired.push_back("message"); });
  auto configs = std::make_shared<ApplovinAdsErrorsListenerConfigs>();
  auto network = std::make_shared<platform::ads::SimulatedPrimaryAdNetwork>(platform::ads::PrimaryAdNetworkSettings{});
  ApplovinErrorsListener listener(configs, signals, network);

  struct Case {
    const char* name;
    bool enabled;
    bool checkMessage;
    int code;
    int mediatedCode;
    const char* text;
    std::vector<std::string> fired;
  };
  // The list always holds code 204 and the word "timeout". "Request Timeout" matches because case
  // is ignored, while "time out" does not, because the blank breaks the substring.
  const std::vector<Case> cases = {
      {"own code listed", true, false, 204, 0, "No fill", {"code"}},
      {"mediated code listed", true, false, 500, 204, "No fill", {"code"}},
      {"code not listed", true, false, 500, 0, "No fill", {}},
      {"disabled", false, false, 204, 0, "No fill", {}},
      {"word in any case", true, true, 204, 0, "Request Timeout", {"message"}},
      {"word with a blank inside", true, true, 204, 0, "time out", {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The listener shares this object and reads it on each failure, so one listener serves all the
    // cases without being rebuilt.
    configs->Main = {test.enabled, test.checkMessage, {204}, {"timeout"}};
    // Signals from the previous case would otherwise be counted in this one.
    fired.clear();
    platform::ads::AdError error;
    error.code = test.code;
    error.codeName = platform::ads::SimulatedPrimaryAdNetwork::ErrorCodeName(test.code);
    error.mediatedNetworkErrorCode = test.mediatedCode;
    error.message = test.text;
    listener.OnLoadFailed("inter", error);
    EXPECT_EQ(fired, test.fired);
  }
}

TEST(ApplovinErrorsListenerTest, AnAppOpenLoadFailureIsNeverJudged) {
  engine::testing::TestEngine engine;
  auto signals = std::make_shared<engine::SignalBus>();
  signals->DeclareSignal<CaughtListenedApplovinAdsErrorCode>();
  int fired = 0;
  auto code = signals->Subscribe<CaughtListenedApplovinAdsErrorCode>([&] { ++fired; });
  auto configs = std::make_shared<ApplovinAdsErrorsListenerConfigs>();
  configs->Main = {true, false, {204}, {}};
  platform::ads::PrimaryAdNetworkSettings settings;
  for (auto format : {platform::ads::AdFormat::AppOpen, platform::ads::AdFormat::Interstitial}) {
    // A fill rate of zero makes the loads of both formats fail, which is what the test needs.
    settings.formats[format].fillRate = 0;
    settings.formats[format].loadDelaySeconds = 0;
  }
  auto network = std::make_shared<platform::ads::SimulatedPrimaryAdNetwork>(settings);
  ApplovinErrorsListener listener(configs, signals, network);
  listener.Initialize();
  network->LoadAd(platform::ads::AdFormat::AppOpen, "open");
  // The result of a load arrives through the engine loop, so frames must run before the count
  // means anything.
  engine.Frames(3);
  EXPECT_EQ(fired, 0);
  // The same setup with a watched format does fire, which shows that the zero above comes from the
  // format and not from a configuration that matches nothing.
  network->LoadAd(platform::ads::AdFormat::Interstitial, "inter");
  engine.Frames(3);
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace Corvath::Ads
