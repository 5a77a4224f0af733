/*
 * Tests the checker with a real verifier and signal bus, and the test-lab detector with a stub
 * device bridge. The first test collects the signalled states in order; the second feeds setting
 * values through the bridge and reads the detector's static flag after each.
 */
#include "framework/Shared/Connectivity/InternetChecker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/Shared/Connectivity/InternetAvailabilityChanged.h"
#include "framework/Shared/Connectivity/TestLabDetector.h"

namespace Corvath::Connectivity {
namespace {

using platform::ReachabilityStatus;
using ::testing::ElementsAre;

TEST(InternetCheckerTest, SettledStatusesBecomeTheSignalAndPendingIsIgnored) {
  auto signals = std::make_shared<engine::SignalBus>();
  signals->DeclareSignal<InternetAvailabilityChanged>();
  std::vector<bool> states;
  engine::Subscription subscription =
      signals->Subscribe<InternetAvailabilityChanged>([&](const InternetAvailabilityChanged& s) { states.push_back(s.State); });
  auto verifier = std::make_shared<platform::ReachabilityVerifier>();
  InternetChecker checker(verifier, signals);

  checker.StartChecking();
  for (ReachabilityStatus found : {ReachabilityStatus::Offline, ReachabilityStatus::Error, ReachabilityStatus::Mismatch}) {
    verifier->SetReachability(found);
    verifier->ForceReverification();
  }
  // The leading true comes from StartChecking, before any reachability was set; the three false
  // values follow from the loop. The match is exact, so an extra signal for a pending status would
  // fail it.
  EXPECT_THAT(states, ElementsAre(true, false, false, false));
}

// Answers one system setting from `value`; the identifier requests call neither of their
// callbacks.
class SettingBridge final : public platform::IDeviceBridge {
 public:
  std::optional<std::string> value;
  void RequestAppSetId(std::function<void(const std::string&)>, std::function<void(const std::string&)>) override {}
  void RequestAdvertisingId(AdvertisingIdCallback) override {}
  std::optional<std::string> SystemSetting(const std::string& name) override {
    return name == "firebase.test.lab" ? value : std::nullopt;
  }
  void OpenUrl(const std::string&) override {}
};

TEST(TestLabDetectorTest, OnlyTheExactTextTrueMarksATestLab) {
  // Must come before the first Detect, as the flag is static and this checks its initial value.
  EXPECT_FALSE(TestLabDetector::IsRunningInTestLab());
  SettingBridge bridge;
  // "true" comes first, so the next case also shows that Detect clears a flag set earlier.
  for (const auto& [value, expected] : std::vector<std::pair<std::optional<std::string>, bool>>{
           {"true", true}, {"True", false}, {"1", false}, {std::nullopt, false}}) {
    bridge.value = value;
    TestLabDetector::Detect(bridge);
    EXPECT_EQ(TestLabDetector::IsRunningInTestLab(), expected) << value.value_or("(none)");
  }
}

}  // namespace
}  // namespace Corvath::Connectivity
