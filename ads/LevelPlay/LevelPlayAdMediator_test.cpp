/*
 * Drives the adapter against a simulated network and checks the show results, revenue and failure
 * signals that come out. Tests that need a live adapter pass their network settings to Start,
 * which declares and subscribes the signals, fills in the unit ids and device id, and only then
 * builds and initialises the adapter. Simulated time moves when a test runs the scene's engine, so
 * the seconds given there must cover the delays in the settings.
 */
#include "ads/LevelPlay/LevelPlayAdMediator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/testing/RewardedShows.h"
#include "engine/ui/testing/UiTestScene.h"
#include "platform/ads/SimulatedSecondaryAdNetwork.h"

namespace Corvath::Ads {
namespace {

using ::testing::ElementsAre;

// Gives the same value on every read, so the time measured between two calls is zero however long
// the engine runs.
class FixedClock final : public platform::notifications::IDeviceClock {
 public:
  UtcTime UtcNow() const override { return {}; }
  std::chrono::seconds UtcOffset(UtcTime) const override { return {}; }
};

// The adapter over the simulated second network.
class LevelPlayAdMediatorTest : public ::testing::Test {
 protected:
  // Works on its own copy of the settings. The interstitial load delay and revenue set here
  // override the test's, while its rewarded settings pass through unchanged.
  void Start(platform::ads::SecondaryAdNetworkSettings settings) {
    settings.initializationDelaySeconds = 0.1;
    settings.formats[platform::ads::AdFormat::Interstitial].loadDelaySeconds = 0.1;
    settings.formats[platform::ads::AdFormat::Interstitial].revenue = 0.03;
    // Member function pointers let one loop cover a list of signal types. Those declared this way
    // may be fired without a subscriber.
    for (auto declare : {&LevelPlayAdMediatorTest::Declare<InterstitialAdAvailabilityChanged>,
                         &LevelPlayAdMediatorTest::Declare<RewardedAdAvailabilityChanged>,
                         &LevelPlayAdMediatorTest::Declare<AdDisplayed>, &LevelPlayAdMediatorTest::Declare<AdClicked>,
                         &LevelPlayAdMediatorTest::Declare<LevelPlayInitializationFailed>}) {
      (this->*declare)();
    }
    // Declared without OptionalSubscriber, as the recorder on the next line subscribes to it.
    signals_->DeclareSignal<AdRevenueReceived>();
    revenue_ = signals_->Subscribe<AdRevenueReceived>([this](const AdRevenueReceived& r) { revenues_.push_back(r); });
    failed_ = signals_->Subscribe<LevelPlayInitializationFailed>([this](auto& f) { failures_.push_back(f.ErrorCode); });
    configs_->LevelPlaySettings.AndroidInterstitialAdUnitId = "inter";
    configs_->LevelPlaySettings.AndroidRewardedAdUnitId = "rewarded";
    deviceId_->Set("user-1");
    network_ = std::make_shared<platform::ads::SimulatedSecondaryAdNetwork>(settings);
    mediator_ =
        std::make_shared<LevelPlayAdMediator>(configs_, deviceId_, signals_, network_, std::make_shared<FixedClock>());
    mediator_->Initialize();
    // Initialisation takes 0.1 s and the interstitial's load another 0.1 s, so 0.3 s leaves the ad
    // ready when Start returns.
    scene_.Engine().Seconds(0.3);
  }
  template <class T>
  void Declare() {
    signals_->DeclareSignal<T>().OptionalSubscriber();
  }

  // Members are destroyed in reverse order: the subscriptions go first, while the vectors their
  // handlers write to still exist, and the scene goes last.
  engine::testing::UiTestScene scene_;
  std::shared_ptr<engine::SignalBus> signals_ = std::make_shared<engine::SignalBus>();
  std::shared_ptr<AdsConfigs> configs_ = std::make_shared<AdsConfigs>();
  std::shared_ptr<Device::ResettableDeviceId> deviceId_ =
      std::make_shared<Device::ResettableDeviceId>(engine::Lazy<Device::IDeviceIdCreator>());
  std::shared_ptr<platform::ads::SimulatedSecondaryAdNetwork> network_;
  std::shared_ptr<LevelPlayAdMediator> mediator_;
  std::vector<AdRevenueReceived> revenues_;
  std::vector<int> failures_;
  engine::Subscription revenue_;
  engine::Subscription failed_;
};

// The code 508 must arrive through the signal, and a show on the dead adapter must finish at once
// rather than wait for an ad.
TEST_F(LevelPlayAdMediatorTest, AFailedInitialisationLeavesItUninitialisedForGood) {
  platform::ads::SecondaryAdNetworkSettings settings;
  settings.initializationFailureCode = 508;
  Start(settings);
  EXPECT_EQ(failures_, std::vector<int>{508});
  EXPECT_FALSE(mediator_->IsInitialized());
  auto shown = mediator_->ShowInterstitialAd("LevelComplete");
  ASSERT_TRUE(shown.IsDone());
  EXPECT_EQ(shown.Result().AdResult, AdResult::NotAvailable);
  EXPECT_THROW(mediator_->ShowBanner("Level"), std::logic_error);
}

TEST_F(LevelPlayAdMediatorTest, AClosedInterstitialReportsTheRevenueOfItsLoad) {
  Start({});
  ASSERT_TRUE(mediator_->IsInterstitialAdReady());
  EXPECT_DOUBLE_EQ(mediator_->LoadedAdsInfo().at(AdType::Interstitial).Revenue, 0.03);
  auto shown = mediator_->ShowInterstitialAd("LevelComplete");
  // The task ends when the ad closes, so 6 s has to cover the ad's whole default length.
  scene_.Engine().Seconds(6);
  ASSERT_TRUE(shown.IsDone());
  EXPECT_EQ(shown.Result().AdResult, AdResult::Watched);
  EXPECT_DOUBLE_EQ(shown.Result().AdInfo.Revenue, 0.03);  // the close reports none
  ASSERT_EQ(revenues_.size(), 1u);
  EXPECT_EQ(revenues_[0].AdType, AdType::Interstitial);
  EXPECT_EQ(revenues_[0].AdRevenueInfo.Placement, "LevelComplete");
}

TEST_F(LevelPlayAdMediatorTest, ARewardedAdClosedBeforeItsRewardNoticeIsNotWatched) {
  platform::ads::SecondaryAdNetworkSettings settings;
  settings.formats[platform::ads::AdFormat::Rewarded] = testing::ClosedEarlyThenWatched();
  Start(settings);
  // The first ad closes at 1 s, before the notice at 2 s, and gives NULL_; the second runs its 3 s
  // and gives Watched. If no new ad were ready after the first show, the list would hold one
  // result and the match would fail.
  EXPECT_THAT(testing::TwoRewardedShows(*mediator_, scene_.Engine()), ElementsAre(AdResult::NULL_, AdResult::Watched));
}

TEST_F(LevelPlayAdMediatorTest, ADisplayFailureCarriesTheCodeAsTextForRewardedAdsOnly) {
  platform::ads::SecondaryAdNetworkSettings settings;
  platform::ads::AdOutcome failing;
  failing.kind = platform::ads::AdOutcomeKind::DisplayFailed;
  failing.code = 509;
  for (const auto format : {platform::ads::AdFormat::Interstitial, platform::ads::AdFormat::Rewarded}) {
    settings.formats[format].loadDelaySeconds = 0.1;
    settings.formats[format].outcomes = {failing};
  }
  Start(settings);
  auto interstitial = mediator_->ShowInterstitialAd("LevelComplete");
  auto rewarded = mediator_->ShowRewardedAd("Revive");
  // The engine is not run between the show calls and this check, so a display failure has to be
  // answered within the call itself.
  ASSERT_TRUE(interstitial.IsDone() && rewarded.IsDone());
  EXPECT_EQ(interstitial.Result().AdResult, AdResult::DisplayFailed);
  EXPECT_EQ(interstitial.Result().AdInfo.ErrorCode, "");
  EXPECT_EQ(rewarded.Result().AdResult, AdResult::DisplayFailed);
  EXPECT_EQ(rewarded.Result().AdInfo.ErrorCode, "509");
}

// ConvertFormat is static, so no adapter is started. The upper-case text is matched as rewarded,
// the unlisted one falls back to interstitial.
TEST_F(LevelPlayAdMediatorTest, FormatTextsOutsideTheListAreInterstitials) {
  EXPECT_EQ(LevelPlayAdMediator::ConvertFormat("native_ad"), AdType::Interstitial);
  EXPECT_EQ(LevelPlayAdMediator::ConvertFormat("REWARDED_VIDEO"), AdType::Rewarded);
  EXPECT_THROW(LevelPlayAdMediator::ConvertFormat(""), std::invalid_argument);
}

}  // namespace
}  // namespace Corvath::Ads
