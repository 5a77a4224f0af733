/*
 * Runs the mediator against a simulated network with a manually advanced clock, so loads, retries,
 * shows and clicks happen at known times. Each test fills the network settings, calls Start to
 * build and initialize everything, then moves time forward and checks results, signals or the
 * network's records. Start has to come first, because network_ and mediator_ are empty until then.
 */
#include "ads/AppLovinMax/AppLovinMaxAdMediator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/testing/RewardedShows.h"
#include "engine/async/testing/LogCapture.h"
#include "engine/ui/testing/UiInput.h"
#include "engine/ui/testing/UiTestScene.h"
#include "platform/ads/SimulatedPrimaryAdNetwork.h"

namespace Corvath::Ads {
namespace {

using ::testing::ElementsAre;

using platform::ads::AdFormat;
using platform::ads::AdOutcome;
using platform::ads::AdOutcomeKind;

// Gives the mediator the engine's manual clock as device time, so the click times it measures
// follow the simulated seconds. The offset from UTC is zero.
class EngineClock final : public platform::notifications::IDeviceClock {
 public:
  explicit EngineClock(engine::ManualClock& clock) : clock_(clock) {}
  UtcTime UtcNow() const override {
    // Seconds become whole milliseconds and the rest is cut off: 1.2345 s gives 1234 ms.
    return UtcTime(std::chrono::milliseconds(static_cast<long long>(clock_.RealtimeSeconds() * 1000)));
  }
  std::chrono::seconds UtcOffset(UtcTime) const override { return {}; }

 private:
  // A reference, so the engine's clock must outlive this object.
  engine::ManualClock& clock_;
};

// The adapter over the simulated first network on a 1080 x 1920 screen.
class AppLovinMaxAdMediatorTest : public ::testing::Test {
 protected:
  // Builds a fresh network and mediator, initializes them and runs past the first loads. App-open
  // gets no unit id, so that format stays off in these tests.
  void Start(platform::ads::PrimaryAdNetworkSettings settings) {
    settings.initializationDelaySeconds = 0.1;
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::Mrec}) {
      settings.formats[format].loadDelaySeconds = 0.1;
    }
    network_ = std::make_shared<platform::ads::SimulatedPrimaryAdNetwork>(settings);
    // The signals are declared before the mediator exists, since its first loads already fire some
    // of them. The app-open signals are absent because nothing fires them without a unit.
    for (const auto& declare :
         {&AppLovinMaxAdMediatorTest::Declare<InterstitialAdAvailabilityChanged>,
          &AppLovinMaxAdMediatorTest::Declare<RewardedAdAvailabilityChanged>,
          &AppLovinMaxAdMediatorTest::Declare<AdDisplayed>, &AppLovinMaxAdMediatorTest::Declare<AdRevenueReceived>,
          &AppLovinMaxAdMediatorTest::Declare<AdClicked>}) {
      (this->*declare)();
    }
    configs_->AppLovinMaxSettings.AndroidInterstitialAdUnitId = "inter";
    configs_->AppLovinMaxSettings.AndroidRewardedAdUnitId = "rewarded";
    configs_->AppLovinMaxSettings.AndroidBannerAdUnitId = "banner";
    configs_->AppLovinMaxSettings.AndroidMrecAdUnitId = "mrec";
    deviceId_->Set("user-1");
    mediator_ = std::make_shared<AppLovinMaxAdMediator>(configs_, deviceId_, signals_, network_, clock_);
    mediator_->AddInitializedListener([this] { ++initialized_; });
    mediator_->Initialize();
    // Initialization takes 0.1 s and the first loads another 0.1 s, so 0.3 s leaves the first ads
    // loaded or failed when Start returns.
    scene_.Engine().Seconds(0.3);
  }
  template <class T>
  void Declare() {
    // Marks the signal as valid without a subscriber, because most tests do not listen to all of
    // them.
    signals_->DeclareSignal<T>().OptionalSubscriber();
  }

  // Declared before clock_, whose initializer reads the scene's engine; members are initialized in
  // the order of declaration.
  engine::testing::UiTestScene scene_;
  std::shared_ptr<engine::SignalBus> signals_ = std::make_shared<engine::SignalBus>();
  std::shared_ptr<AdsConfigs> configs_ = std::make_shared<AdsConfigs>();
  std::shared_ptr<Device::ResettableDeviceId> deviceId_ =
      std::make_shared<Device::ResettableDeviceId>(engine::Lazy<Device::IDeviceIdCreator>());
  std::shared_ptr<EngineClock> clock_ = std::make_shared<EngineClock>(scene_.Engine().Clock());
  std::shared_ptr<platform::ads::SimulatedPrimaryAdNetwork> network_;
  std::shared_ptr<AppLovinMaxAdMediator> mediator_;
  int initialized_ = 0;
};

TEST_F(AppLovinMaxAdMediatorTest, AFailedLoadIsRecordedAndRetriedEvery5Seconds) {
  platform::ads::PrimaryAdNetworkSettings settings;
  AdOutcome noFill;
  noFill.kind = AdOutcomeKind::NoFill;
  // Outcomes are used in order, one per load: two failures, then a default outcome that fills.
  settings.formats[AdFormat::Interstitial].outcomes = {noFill, noFill, AdOutcome{}};
  engine::testing::LogCapture log;
  Start(settings);
  ASSERT_TRUE(mediator_->IsInitialized());
  EXPECT_EQ(initialized_, 1);
  EXPECT_TRUE(network_->IsMuted());
  const AdInfo failed = mediator_->LoadedAdsInfo().at(AdType::Interstitial);
  EXPECT_EQ(failed.ErrorCode, "NoFill");
  EXPECT_EQ(failed.Revenue, 0);
  EXPECT_EQ(failed.AdUnitName, "inter");
  EXPECT_FALSE(mediator_->IsInterstitialAdReady());
  // The first load fails at about 0.2 s, so its retry is due at about 5.2 s. This check stands at
  // 4.8 s, just before it.
  scene_.Engine().Seconds(4.5);
  EXPECT_FALSE(mediator_->IsInterstitialAdReady());
  // The clock reaches 10.8 s. The retry at about 5.2 s fails too, and the next one, near 10.3 s,
  // fills.
  scene_.Engine().Seconds(6);  // the second retry fills
  EXPECT_TRUE(mediator_->IsInterstitialAdReady());
  EXPECT_EQ(mediator_->LoadedAdsInfo().at(AdType::Interstitial).ErrorCode, "");
}

TEST_F(AppLovinMaxAdMediatorTest, ShowsCompleteOnceAndASecondShowEndsTheFirstWithNull) {
  Start({});
  auto first = mediator_->ShowRewardedAd("Revive");
  // Begin ends the rewarded show's task with NULL_ before the network is asked, although that ad
  // is still on screen.
  auto second = mediator_->ShowInterstitialAd("LevelComplete");
  ASSERT_TRUE(first.IsDone());
  EXPECT_EQ(first.Result().AdResult, AdResult::NULL_);
  // The network itself refuses a second ad over the one on screen; the facade never asks for one.
  ASSERT_TRUE(second.IsDone());
  EXPECT_EQ(second.Result().AdResult, AdResult::DisplayFailed);
  EXPECT_EQ(second.Result().AdInfo.ErrorCode, "AdAlreadyShowing");
  scene_.Engine().Seconds(9);  // the rewarded ad's close completes nothing more

  scene_.Engine().Seconds(1);
  // The interstitial refused earlier was requested again by the displayFailed handler, so one is
  // ready here.
  auto watched = mediator_->ShowInterstitialAd("LevelComplete");
  EXPECT_FALSE(watched.IsDone());
  scene_.Engine().Seconds(6);
  ASSERT_TRUE(watched.IsDone());
  EXPECT_EQ(watched.Result().AdResult, AdResult::Watched);
  EXPECT_EQ(watched.Result().AdInfo.AdSource, "SimulatedNetwork");
  // Nothing loaded for app-open (no unit): not available at once.
  auto appOpen = mediator_->ShowAppOpenAd("AppStart");
  ASSERT_TRUE(appOpen.IsDone());
  EXPECT_EQ(appOpen.Result().AdResult, AdResult::NotAvailable);
}

TEST_F(AppLovinMaxAdMediatorTest, ARewardedAdClosedBeforeItsRewardNoticeIsNotWatched) {
  platform::ads::PrimaryAdNetworkSettings settings;
  // The first ad closes before its reward notice and the second after it, so the pair shows that
  // only the order of the two notices separates NULL_ from Watched.
  settings.formats[platform::ads::AdFormat::Rewarded] = testing::ClosedEarlyThenWatched();
  Start(settings);
  EXPECT_THAT(testing::TwoRewardedShows(*mediator_, scene_.Engine()), ElementsAre(AdResult::NULL_, AdResult::Watched));
}

TEST_F(AppLovinMaxAdMediatorTest, ABannerShownAgainRefreshesAndTimesItsClicksFromTheNewShow) {
  Start({});
  EXPECT_TRUE(network_->BidRequests().empty());  // no partner slots: every format loads without a pre-bid
  std::vector<float> clickTimes;
  auto clicks = signals_->Subscribe<AdClicked>([&](const AdClicked& click) { clickTimes.push_back(click.Time); });
  engine::testing::UiInput input(scene_);
  // At 2.625 px per dp the banner covers 840 x 131 px, which is x from 120 to 960 and y from about
  // 1789 to 1920.
  const engine::Vector2 banner{540, 1850};  // inside the 320 x 50 dp at the bottom centre
  mediator_->ShowBanner("Home");
  scene_.Engine().Seconds(1);
  input.Tap(banner);
  mediator_->HideBanner();
  scene_.Engine().Seconds(5);
  input.Tap(banner);  // hidden: no click
  mediator_->ShowBanner("Home");
  EXPECT_FALSE(network_->IsAdReady("banner"));  // the refresh loads a new ad
  scene_.Engine().Seconds(2);
  input.Tap(banner);
  ASSERT_EQ(clickTimes.size(), 2u);
  EXPECT_NEAR(clickTimes[0], 1, 0.1);
  // The second click comes 8 s after the first show but 2 s after the second, so a show time that
  // was not replaced would give 8.
  EXPECT_NEAR(clickTimes[1], 2, 0.1);
}

// Covers matching without regard to case, blank text and an unknown word; the last two must throw
// instead of falling back to some type.
TEST_F(AppLovinMaxAdMediatorTest, FormatTextsConvertOrFail) {
  EXPECT_EQ(AppLovinMaxAdMediator::ConvertFormat("INTER"), AdType::Interstitial);
  EXPECT_EQ(AppLovinMaxAdMediator::ConvertFormat("rewarded"), AdType::Rewarded);
  EXPECT_EQ(AppLovinMaxAdMediator::ConvertFormat("App_Open"), AdType::AppOpen);
  EXPECT_THROW(AppLovinMaxAdMediator::ConvertFormat("  "), std::invalid_argument);
  EXPECT_THROW(AppLovinMaxAdMediator::ConvertFormat("native"), std::invalid_argument);
}

TEST_F(AppLovinMaxAdMediatorTest, TheMrecIsCentredInTheSafeAreaAboveItsBottomEdge) {
  Start({});
  mediator_->SetupMrec(1800);
  const AdRect rect = mediator_->GetMrecRect();
  // The 1080 px width is 411.4 dp at density 2.625, which leaves 111.4 dp beside the 300 dp view,
  // half on each side. The bottom edge at 1800 px is 685.7 dp, minus the height of 250.
  EXPECT_NEAR(rect.x, 55.7, 0.05);
  EXPECT_NEAR(rect.y, 435.7, 0.05);
  EXPECT_EQ(rect.width, 300);
}

TEST_F(AppLovinMaxAdMediatorTest, BannerPreBidsAskTheLeaderboardSlotByDevice) {
  // Start replaces the network and the mediator in each round, so the second round also counts its
  // bids from zero.
  for (const bool tablet : {false, true}) {
    platform::ads::PrimaryAdNetworkSettings settings;
    settings.tablet = tablet;
    configs_->AppLovinMaxSettings.AndroidAmazonBannerAdUnitId = "partner-banner";
    configs_->AppLovinMaxSettings.AndroidAmazonLeaderAdUnitId = "partner-leader";
    Start(settings);
    // Exactly one bid, because only the banner has a partner slot; the other formats load
    // directly.
    ASSERT_EQ(network_->BidRequests().size(), 1u);
    EXPECT_EQ(network_->BidRequests()[0].slotId, "partner-leader");
    EXPECT_EQ(network_->BidRequests()[0].width, tablet ? 728 : 320);
    EXPECT_EQ(network_->BidRequests()[0].height, tablet ? 90 : 50);
    // The answer must have been attached to the banner's unit, which happens just before the view
    // is created.
    EXPECT_EQ(network_->LocalExtraParameters("banner").count("amazon_ad_response"), 1u);
  }
}

}  // namespace
}  // namespace Corvath::Ads
