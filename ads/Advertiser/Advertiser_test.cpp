/*
 * Drives the ad facade against two hand-operated adapters, with the real adapter choice, capping
 * and watch history between them. The fixture joins them through one signal bus, one config object
 * and one fake clock, so a test edits config fields in place, moves the clock and calls the
 * facade. A show that reaches an adapter stays pending until the test calls Complete on that
 * adapter; a refused one is finished on return. Signal handlers copy what was announced into
 * vectors, which tests clear before checking a single step. StartAdapters has to run before an ad
 * can be expected.
 */
#include "ads/Advertiser/Advertiser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "ads/Advertiser/AdDisabler.h"
#include "ads/Advertiser/MrecPositionAdjuster.h"
#include "ads/testing/TestAdDoubles.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/ui/testing/UiTestScene.h"
#include "framework/Game/Flow/StartupSignals.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "framework/sound/testing/SoundDoubles.h"

namespace Corvath::Ads {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

class FakeClock final : public platform::notifications::IDeviceClock {
 public:
  UtcTime UtcNow() const override { return now; }
  std::chrono::seconds UtcOffset(UtcTime) const override { return {}; }
  // Moves time on in whole milliseconds; a smaller remainder is cut off, so 0.0015 s advances the
  // clock by 1 ms.
  void Advance(double seconds) { now += std::chrono::milliseconds(static_cast<long long>(seconds * 1000)); }
  // Starts 55 years of 365 days after the epoch, so that a time of zero lies far in the past.
  UtcTime now{std::chrono::hours(24 * 365 * 55)};
};

// An adapter whose shows the test completes by hand.
class FakeMediator final : public IAdMediator {
 public:
  explicit FakeMediator(std::string name) : name_(std::move(name)) {}
  bool IsRewardedAdReady() override { return ready; }
  bool IsInterstitialAdReady() override { return ready; }
  bool IsAppOpenAdReady() override { return ready; }
  void HideBanner() override { bannerShown = false; }
  AdRect GetBannerRect() override { return {1, 2, 3, 4}; }
  void SetupMrec(float bottom) override { mrecBottom = bottom; }
  void HideMrec() override {}
  AdRect GetMrecRect() override { return {}; }
  std::string Name() const override { return name_; }
  bool IsInitialized() const override { return initialized; }
  const std::map<AdType, AdInfo>& LoadedAdsInfo() const override { return loaded; }
  void AddInitializedListener(std::function<void()> listener) override { listeners.push_back(std::move(listener)); }
  void Initialize() override {
    // With failsToInitialise set, the adapter stays uninitialised and its listeners hear nothing.
    initialized = !failsToInitialise;
    // The flag is set before the listeners run, so a listener that asks IsInitialized already gets
    // true.
    if (initialized)
      for (auto& listener : listeners) listener();
  }
  void ShowMrec(const std::string&) override {}
  void ShowBanner(const std::string&) override { bannerShown = true; }
  engine::Task<ShownAdResult> ShowInterstitialAd(std::string) override { return Show(); }
  engine::Task<ShownAdResult> ShowRewardedAd(std::string) override { return Show(); }
  engine::Task<ShownAdResult> ShowAppOpenAd(std::string) override { return Show(); }
  // Counts the call before it can throw, so a broken show still raises the counter. The exception
  // leaves the call itself and not the task. A new show replaces the pending source, so Complete
  // reaches only the latest one.
  engine::Task<ShownAdResult> Show() {
    ++shows;
    if (throws) throw std::runtime_error("adapter broke");
    pending = {};
    return pending.Task();
  }
  // Finishes the latest show with an ad info that carries only this adapter's name. Call it after
  // a show has begun, otherwise it completes a source whose task nobody holds.
  void Complete(AdResult result) { pending.SetResult(ShownAdResult{result, AdInfo::Empty(name_)}); }

  // One flag answers for rewarded, interstitial and app open ads alike.
  bool ready = true;
  bool initialized = false;
  bool failsToInitialise = false;
  bool throws = false;
  bool bannerShown = false;
  // Stays at -1 until SetupMrec is called, which tells "never placed" from a real edge.
  float mrecBottom = -1;
  int shows = 0;
  std::map<AdType, AdInfo> loaded;
  std::vector<std::function<void()>> listeners;
  engine::TaskCompletionSource<ShownAdResult> pending;

 private:
  std::string name_;
};

// The facade over two fake adapters, LevelPlay bound first, with the real choice and capping.
class AdvertiserTest : public ::testing::Test {
 protected:
  AdvertiserTest() {
    signals_->DeclareSignal<Game::Flow::InitialiseAdMediators>();
    signals_->DeclareSignal<UpdateAdMediatorProvider>();
    signals_->DeclareSignal<AdMediatorSelected>().OptionalSubscriber();
    signals_->DeclareSignal<InterstitialAdRequested>().OptionalSubscriber();
    signals_->DeclareSignal<InterstitialAdOnCooldown>().OptionalSubscriber();
    signals_->DeclareSignal<PotentialShowAd>().OptionalSubscriber();
    signals_->DeclareSignal<BannerRequested>().OptionalSubscriber();
    signals_->DeclareSignal<BannerStarted>().OptionalSubscriber();
    signals_->DeclareSignal<BannerEnded>().OptionalSubscriber();
    signals_->DeclareSignal<MRecRequested>().OptionalSubscriber();
    signals_->DeclareSignal<MrecStarted>().OptionalSubscriber();
    signals_->DeclareSignal<MrecEnded>().OptionalSubscriber();
    signals_->DeclareSignal<AppOpenAdWatched>().OptionalSubscriber();
    signals_->DeclareSignal<RewardedAdWatched>();
    signals_->DeclareSignal<InterstitialAdWatched>();
    // Keeps the result text in firing order: a refusal reason such as "Cooldown", or the outcome
    // of a show such as "DisplayFailed".
    subscriptions_.push_back(signals_->Subscribe<InterstitialAdWatched>(
        [this](const InterstitialAdWatched& watched) { results_.push_back(watched.Result); }));
    // Rewarded results go into the same vector as interstitial ones, so a test that uses both must
    // clear it in between.
    subscriptions_.push_back(signals_->Subscribe<RewardedAdWatched>(
        [this](const RewardedAdWatched& watched) { results_.push_back(watched.Result); }));
    subscriptions_.push_back(signals_->Subscribe<AdMediatorSelected>(
        [this](const AdMediatorSelected& selected) { selected_.push_back(selected.SelectedAdMediator); }));
    configs_->General.InterstitialsEnabled = true;
    // Starts with the global cap off, so the between-ads times decide unless a test turns it on.
    configs_->InterstitialsCappingConfig.ShouldUseGlobalCapping = false;
    provider_->Initialize();
    // Resolves the lazy sounds at once. This works because the initialiser of fakeSounds_ has
    // bound the instance before the constructor body runs.
    sounds_.Get();
  }
  void StartAdapters() { signals_->Fire<Game::Flow::InitialiseAdMediators>(); }
  // Records each firing of T by name in fired_.
  template <class T>
  void Record(std::string name) {
    subscriptions_.push_back(signals_->Subscribe<T>([this, name] { fired_.push_back(name); }));
  }
  // Shows an interstitial and lets the adapter close it as watched; answers the facade's result.
  AdResult Interstitial(const std::string& placement, int level = 10, const std::string& mode = "Sort",
                        int sessions = 5) {
    // A refusal comes back as a finished task, so the adapter is completed only while the task is
    // pending. The default arguments clear the level and session thresholds used in these tests,
    // which leaves the placement, the capping or the config to decide.
    auto task = advertiser_.ShowInterstitialAd(placement, level, mode, sessions);
    if (!task.IsDone()) max_->Complete(AdResult::Watched);
    return task.Result().AdResult;
  }

  engine::testing::UiTestScene scene_;
  std::shared_ptr<engine::SignalBus> signals_ = std::make_shared<engine::SignalBus>();
  std::shared_ptr<AdsConfigs> configs_ = std::make_shared<AdsConfigs>();
  std::shared_ptr<FakeClock> clock_ = std::make_shared<FakeClock>();
  std::shared_ptr<FakeMediator> levelPlay_ = std::make_shared<FakeMediator>("LevelPlay");
  std::shared_ptr<FakeMediator> max_ = std::make_shared<FakeMediator>("AppLovinMax");
  // The order of the list matters: LevelPlay comes first and therefore wins when nothing else
  // separates the adapters.
  std::shared_ptr<AdMediatorProvider> provider_ = std::make_shared<AdMediatorProvider>(
      std::vector<std::shared_ptr<IAdMediator>>{levelPlay_, max_}, configs_, signals_);
  std::shared_ptr<AdsInfoProvider> history_ = std::make_shared<AdsInfoProvider>(clock_);
  std::shared_ptr<AdCappingProvider> capping_ = std::make_shared<AdCappingProvider>(configs_, history_);
  std::shared_ptr<testing::TestAdDisabler> disabler_ = std::make_shared<testing::TestAdDisabler>();
  engine::DiContainer soundsContainer_;
  // Binds the recording double while the members are being initialised. It has to stay below
  // soundsContainer_, which it uses, and above sounds_, which looks the binding up.
  std::shared_ptr<Sound::testing::RecordingSounds> fakeSounds_ = [this] {
    auto sounds = std::make_shared<Sound::testing::RecordingSounds>();
    soundsContainer_.Bind<Sound::ISounds>().FromInstance(sounds);
    return sounds;
  }();
  engine::Lazy<Sound::ISounds> sounds_{soundsContainer_};
  // Declared below everything it is given, because members are initialised in declaration order
  // and an earlier place would hand it empty pointers.
  Advertiser advertiser_{provider_, configs_, signals_, sounds_, capping_, history_, disabler_, clock_};
  std::vector<std::string> results_;
  std::vector<std::string> selected_;
  std::vector<std::string> fired_;
  // Declared last and so destroyed first, before the vectors that the handlers append to.
  std::vector<engine::Subscription> subscriptions_;
};

TEST_F(AdvertiserTest, InterstitialRefusalsComeInTheirOrderWithTheirReasons) {
  EXPECT_EQ(Interstitial("LevelComplete"), AdResult::NULL_);  // nothing initialised yet
  StartAdapters();
  struct Case {
    const char* placement;
    const char* mode;
    int level;
    int sessions;
    const char* reason;
  };
  // Level thresholds let the level itself through, while the session count must be exceeded: level
  // 5 passes against 5, but 3 sessions are refused against 3.
  configs_->General.SortLevelToShowAd = 5;
  configs_->General.ShapesLevelToShowAd = 7;
  configs_->General.AppStartCountToShowAd = 3;
  // Each row breaks one rule and expects that rule's reason. Level 6 is refused outside "Sort"
  // because the shapes threshold of 7 applies to any other mode, shown by "Anything", although it
  // would clear the sort threshold of 5.
  const std::vector<Case> cases = {
      {"SortHome", "Sort", 10, 5, "RC_Reason_ShowHomeAd"},
      {"HomeSettings", "Sort", 10, 5, "RC_Reason_ShowHomeAd"},
      {"Settings", "Sort", 10, 5, "RC_Reason_Settings"},
      {"MordaneAppStart", "Sort", 10, 3, "RC_Reason_AppStartCountToShowAd"},
      {"LevelComplete", "Sort", 4, 5, "RC_Reason_SortLevelToShowAd"},
      {"LevelComplete", "Mordane", 6, 5, "RC_Reason_ShapesLevelToShowAd"},
      {"LevelComplete", "Anything", 6, 5, "RC_Reason_ShapesLevelToShowAd"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.placement);
    results_.clear();
    EXPECT_EQ(Interstitial(test.placement, test.level, test.mode, test.sessions), AdResult::NULL_);
    // Comparing the whole vector also proves that a refusal is announced exactly once.
    EXPECT_EQ(results_, std::vector<std::string>{test.reason});
  }
  EXPECT_EQ(Interstitial("MordaneAppStart", 10, "Sort", 4), AdResult::Watched);  // one session more passes
  EXPECT_EQ(Interstitial("LevelComplete", 5, "Sort", 1), AdResult::Watched);     // the threshold itself passes
  // Nine sessions would clear the threshold of 3, so only the switch can cause this refusal.
  configs_->General.ShowAppStartAd = false;
  results_.clear();
  Interstitial("MordaneAppStart", 10, "Sort", 9);
  EXPECT_EQ(results_, std::vector<std::string>{"RC_Reason_ShowAppStartAd"});
  // The same level and placement would otherwise pass, so the reason shows that bought-away ads
  // are what stops the show.
  disabler_->removed = true;
  results_.clear();
  Interstitial("LevelComplete");
  EXPECT_EQ(results_, std::vector<std::string>{"No_Ads_Bought"});
}

// Every watched interstitial keeps the next one away for the between-interstitials time, the first of the
// process and one after a long pause too.
TEST_F(AdvertiserTest, InterstitialsKeepTheBetweenInterstitialsTimeApart) {
  configs_->InterstitialsCappingConfig.BetweenInterstitialsCapping = 60;
  configs_->InterstitialsCappingConfig.BetweenRewardedAndInterstitialCapping = 30;
  StartAdapters();
  struct Step {
    int secondsLater;
    AdResult result;
  };
  // The delays add up to 0, 10, 50, 70, 129, 130, 730 and 758 s. At 50 s the 30 s rewarded gap has
  // passed but the 60 s one has not, so the show is refused. The watch at 70 s blocks 129 s, 59 s
  // later, and frees 130 s, exactly 60 s later. The refusal at 129 s therefore doesn't restart the
  // wait.
  const std::vector<Step> steps = {
      {0, AdResult::Watched},  {10, AdResult::NULL_}, {40, AdResult::NULL_},   {20, AdResult::Watched},
      {59, AdResult::NULL_},   {1, AdResult::Watched}, {600, AdResult::Watched}, {28, AdResult::NULL_},
  };
  int second = 0;
  for (const Step& step : steps) {
    second += step.secondsLater;
    // Delays are relative to the previous step, whether that step was watched or refused.
    clock_->Advance(step.secondsLater);
    results_.clear();
    EXPECT_EQ(Interstitial("LevelComplete"), step.result) << "at " << second << " s";
    if (step.result == AdResult::NULL_) {
      EXPECT_EQ(results_, std::vector<std::string>{"Cooldown"}) << second;
    }
  }
  // The record in force is the longer interstitial time of 60, not the rewarded 30.
  EXPECT_FLOAT_EQ(capping_->GetCurrentCappingInfo(AdType::Interstitial, "LevelComplete").Time, 60);
}

TEST_F(AdvertiserTest, GlobalAndPlacementCapping) {
  StartAdapters();
  configs_->InterstitialsCappingConfig.ShouldUseGlobalCapping = true;
  configs_->General.GlobalTimeCapping = 45;
  // A rewarded watch starts the global wait for interstitials too: 20 s later is under the 45 s
  // cap, 50 s later is over it.
  auto rewarded = advertiser_.ShowRewardedAd("Revive");
  max_->Complete(AdResult::Watched);
  ASSERT_EQ(rewarded.Result().AdResult, AdResult::Watched);
  clock_->Advance(20);
  EXPECT_EQ(Interstitial("LevelComplete"), AdResult::NULL_);  // 20 s since an ad of any type
  clock_->Advance(30);
  EXPECT_EQ(Interstitial("LevelComplete"), AdResult::Watched);

  // The placement's own record takes over from the global cap and counts only its own watches.
  // "Special" passes at the very moment "LevelComplete" was watched, is refused 80 s after its own
  // watch and passes after 91 s.
  configs_->General.SpecificCappings = {{{"Special"}, 90}};
  EXPECT_EQ(Interstitial("Special"), AdResult::Watched);
  clock_->Advance(80);
  EXPECT_EQ(Interstitial("Special"), AdResult::NULL_);
  clock_->Advance(11);
  EXPECT_EQ(Interstitial("Special"), AdResult::Watched);
}

TEST_F(AdvertiserTest, TheHistoryKeepsTheNewest32) {
  // Records p0 to p32, one more than the history holds, so the oldest, p0, drops out. The clock
  // stands still, which is why p1 later reads as watched now.
  for (int watch = 0; watch < 33; ++watch)
    history_->RegisterAdWatch("p" + std::to_string(watch), AdResult::Watched, AdType::Interstitial);
  EXPECT_EQ(history_->HistorySize(), 32u);
  EXPECT_EQ(history_->GetLastAdInfo()->Placement, "p32");
  // A placement that has dropped out is indistinguishable from one that was never watched.
  EXPECT_EQ(history_->LastAdWatchTime("p0"), IAdsInfoProvider::Never);
  EXPECT_EQ(history_->LastAdWatchTime("p1"), clock_->now);
}

TEST_F(AdvertiserTest, OneFullScreenAdAtATimeAndSoundOnEveryPath) {
  StartAdapters();
  auto first = advertiser_.ShowRewardedAd("Revive");
  EXPECT_TRUE(fakeSounds_->muted);
  results_.clear();
  // Level, sessions and placement would all pass, which leaves the rewarded ad still on screen as
  // the only cause of refusal.
  auto second = advertiser_.ShowInterstitialAd("LevelComplete", 10, "Sort", 5);
  ASSERT_TRUE(second.IsDone());
  EXPECT_EQ(second.Result().AdResult, AdResult::NULL_);
  EXPECT_EQ(results_, std::vector<std::string>{Advertiser::AlreadyShowingReason});
  // The refused request never reached the adapter.
  EXPECT_EQ(max_->shows, 1);
  EXPECT_FALSE(first.IsDone());  // the shown ad is not ended early
  // The refusal must not give the sound back while the first ad is still showing.
  EXPECT_TRUE(fakeSounds_->muted);
  max_->Complete(AdResult::NULL_);  // closed before the reward notice
  EXPECT_EQ(first.Result().AdResult, AdResult::NULL_);
  EXPECT_FALSE(fakeSounds_->muted);
  EXPECT_EQ(history_->HistorySize(), 0u);  // no watch, no capping

  // An adapter that throws still has to yield a finished task and restore the sound; otherwise the
  // caller would wait forever and the game would stay silent.
  max_->throws = true;
  auto broken = advertiser_.ShowRewardedAd("Revive");
  ASSERT_TRUE(broken.IsDone());
  EXPECT_EQ(broken.Result().AdResult, AdResult::NULL_);
  EXPECT_FALSE(fakeSounds_->muted);
}

TEST_F(AdvertiserTest, MediatorChoice) {
  // Before the adapters have started there is no choice for any of these formats, and callers get
  // null.
  for (const AdType type : {AdType::Banner, AdType::Interstitial, AdType::Rewarded, AdType::AppOpen}) {
    EXPECT_EQ(provider_->GetMediator(type), nullptr);
  }
  // With LevelPlay failed, being bound first doesn't help it: the choice falls to the adapter that
  // did initialise.
  levelPlay_->failsToInitialise = true;
  StartAdapters();
  for (const AdType type : {AdType::Banner, AdType::Interstitial, AdType::Rewarded, AdType::AppOpen}) {
    EXPECT_EQ(provider_->GetMediator(type), max_);
  }

  auto& config = configs_->AdMediatorsProviderConfig;
  config.IsEnabled = true;
  // Ranges include both ends, and -1 leaves the upper end open, so level 51 is the first for
  // LevelPlay.
  config.SelectionLevels = {{"AppLovinMax", 1, 50}, {"LevelPlay", 51, -1}};
  // "Challenges" is judged by the first number, 51, which selects LevelPlay. "Mordane" further
  // down sends the same numbers but is judged by the second, 3, which falls in the range 1 to 50.
  signals_->Fire(UpdateAdMediatorProvider{51, 3, 1, "Challenges"});
  // The selection is announced even though the selected adapter is not initialised.
  EXPECT_EQ(selected_, std::vector<std::string>{"LevelPlay"});
  // The failed second network takes no requests.
  EXPECT_EQ(provider_->GetMediator(AdType::Rewarded), max_);
  // Sets the flag without running any listener, so the next answer can change only if the state is
  // read at each request.
  levelPlay_->initialized = true;
  EXPECT_EQ(provider_->GetMediator(AdType::Rewarded), levelPlay_);
  // Banners stay with AppLovinMax even while the level range selects LevelPlay.
  EXPECT_EQ(provider_->GetMediator(AdType::Banner), max_);
  signals_->Fire(UpdateAdMediatorProvider{51, 3, 1, "Mordane"});  // the shapes level 3
  EXPECT_EQ(provider_->GetMediator(AdType::Rewarded), max_);

  config.SelectionType = AdMediatorUsageType::ByRevenueValue;
  selected_.clear();
  // With 0.02 against 0.05 the higher revenue wins, although its adapter is bound second.
  levelPlay_->loaded[AdType::Interstitial] = {"LevelPlay", 0.02, "", "", "", ""};
  max_->loaded[AdType::Interstitial] = {"AppLovinMax", 0.05, "", "", "", ""};
  EXPECT_EQ(provider_->GetMediator(AdType::Interstitial), max_);
  max_->loaded[AdType::Interstitial].Revenue = 0.02;
  EXPECT_EQ(provider_->GetMediator(AdType::Interstitial), levelPlay_);  // a tie: bound first wins
  EXPECT_EQ(provider_->GetMediator(AdType::Rewarded), levelPlay_);      // no entries: the order decides
  // Three requests since the clear give three announcements, the repeated LevelPlay included.
  EXPECT_EQ(selected_.size(), 3u);
}

TEST_F(AdvertiserTest, BannersAndTheMrecBottomEdge) {
  // Without an initialised adapter the request leaves no banner marked visible.
  advertiser_.ShowBanner("Level", 3);
  EXPECT_FALSE(advertiser_.IsBannerVisible());
  StartAdapters();
  // The threshold level itself already gets a banner.
  configs_->General.LevelToShowBanner = 3;
  advertiser_.ShowBanner("Level", 3);
  EXPECT_TRUE(max_->bannerShown);
  EXPECT_TRUE(advertiser_.IsBannerVisible());
  disabler_->removed = true;
  // Reset by hand, so that a true value afterwards could only come from a new call to the adapter.
  max_->bannerShown = false;
  advertiser_.ShowBanner("Level", 3);
  EXPECT_FALSE(max_->bannerShown);
  // The unsafe margin is 1920 - 1800 = 120, and half of it, 60, comes off 1500.
  EXPECT_FLOAT_EQ(MrecBottomEdge(1500, 1920, 1800), 1440);
}

TEST_F(AdvertiserTest, HidingBeforeTheAdapterStartsDoesNothingAndAnMrecNeedsAMarker) {
  Record<BannerEnded>("BannerEnded");
  Record<MRecRequested>("MRecRequested");
  Record<MrecStarted>("MrecStarted");
  // Neither call may announce an end for something that never started.
  advertiser_.HideBanner();
  advertiser_.HideMrec();
  EXPECT_TRUE(fired_.empty());

  StartAdapters();
  configs_->General.ShowMRec = true;
  advertiser_.ShowMrec("LevelComplete", 5);  // no marker on screen
  // The request is announced even when there is no place to show the rectangle; MrecStarted
  // follows only for a real show.
  EXPECT_THAT(fired_, ElementsAre("MRecRequested"));
  EXPECT_FALSE(advertiser_.IsMrecVisible());

  // A marker centred at y 1500 on the 1080 x 1920 screen with an 1800 px safe area.
  engine::Screen::SetSafeArea({0, 60, 1080, 1800});
  // The centre is 1450 + 50 = 1500, and 60 px less for the margin gives the 1440 expected below.
  scene_.AddWith<MrecPositionAdjuster>("Marker", {0, 1450, 1080, 100});
  advertiser_.ShowMrec("LevelComplete", 5);
  EXPECT_FLOAT_EQ(max_->mrecBottom, 1440);
  EXPECT_TRUE(advertiser_.IsMrecVisible());
  // The vector was not cleared, so the first name is still the request made without a marker.
  EXPECT_THAT(fired_, ElementsAre("MRecRequested", "MRecRequested", "MrecStarted"));
}

// The facade over the real no-ads switch, whose saves are only counted.
TEST_F(AdvertiserTest, RemovingAdsHidesTheBannerAndTheMrecAndLeavesRewardedAds) {
  engine::DiContainer container;
  auto saves = std::make_shared<Saves::testing::CountingScheduler>();
  // The switch and the facade need each other. The lazy reference breaks the circle: the switch is
  // built first, and the facade is bound in the container before anything makes the switch look it
  // up.
  auto disabler =
      std::make_shared<AdDisabler>(Saves::testing::DetachedServices(saves), engine::Lazy<IAdvertiser>(container));
  auto facade =
      std::make_shared<Advertiser>(provider_, configs_, signals_, sounds_, capping_, history_, disabler, clock_);
  container.Bind<IAdvertiser>().FromInstance(facade);
  bool rewardedWithAdsRemoved = false;
  subscriptions_.push_back(signals_->Subscribe<RewardedAdWatched>(
      [&](const RewardedAdWatched& watched) { rewardedWithAdsRemoved = watched.IsAdsRemoved; }));
  std::vector<BannerRequested> banners;
  subscriptions_.push_back(
      signals_->Subscribe<BannerRequested>([&](const BannerRequested& requested) { banners.push_back(requested); }));
  Record<BannerEnded>("BannerEnded");
  Record<MrecEnded>("MrecEnded");
  disabler->AddAdsDisabledListener([this] { fired_.push_back("AdsDisabled"); });
  disabler->AddAdsEnabledListener([this] { fired_.push_back("AdsEnabled"); });
  StartAdapters();
  configs_->General.ShowMRec = true;
  scene_.AddWith<MrecPositionAdjuster>("Marker", {0, 1450, 1080, 100});
  facade->ShowBanner("Level", 5);
  facade->ShowMrec("LevelComplete", 5);
  ASSERT_TRUE(facade->IsBannerVisible() && facade->IsMrecVisible());

  disabler->RemoveAds();
  // Listeners hear of the removal before the banner and the rectangle are hidden.
  EXPECT_THAT(fired_, ElementsAre("AdsDisabled", "BannerEnded", "MrecEnded"));
  EXPECT_FALSE(facade->IsBannerVisible() || facade->IsMrecVisible() || max_->bannerShown);
  EXPECT_EQ(saves->requests, 1);
  disabler->RemoveAds();  // acts in full again
  // The second removal fires the same three events again although nothing is visible any more,
  // which makes six.
  EXPECT_EQ(fired_.size(), 6u);
  EXPECT_EQ(saves->requests, 2);

  facade->ShowBanner("Level", 5);
  EXPECT_FALSE(max_->bannerShown);
  // A banner request after the removal is still announced, flagged as unavailable and with ads
  // removed. The first entry is the banner shown earlier.
  ASSERT_EQ(banners.size(), 2u);
  EXPECT_FALSE(banners[1].isAdAvailable);
  EXPECT_TRUE(banners[1].isAdsRemoved);
  // Rewarded ads stay available after the purchase, and their watched signal still reports that
  // ads are removed.
  EXPECT_TRUE(facade->IsRewardedAdReady());
  auto rewarded = facade->ShowRewardedAd("Revive");
  max_->Complete(AdResult::Watched);
  EXPECT_EQ(rewarded.Result().AdResult, AdResult::Watched);
  EXPECT_TRUE(rewardedWithAdsRemoved);

  fired_.clear();
  disabler->Reset();
  EXPECT_THAT(fired_, ElementsAre("AdsEnabled"));  // shows nothing again by itself
  EXPECT_FALSE(max_->bannerShown);
  EXPECT_FALSE(disabler->ShouldDisableAds());
  // Two removals and one reset have each asked for a save.
  EXPECT_EQ(saves->requests, 3);
}

TEST_F(AdvertiserTest, AFailedDisplayArmsNoCappingAndRecordsNoWatch) {
  configs_->InterstitialsCappingConfig.BetweenInterstitialsCapping = 60;
  configs_->InterstitialsCappingConfig.BetweenRewardedAndInterstitialCapping = 30;
  StartAdapters();
  // Calls the facade directly, since the Interstitial helper would close the ad as watched.
  auto failed = advertiser_.ShowInterstitialAd("LevelComplete", 10, "Sort", 5);
  max_->Complete(AdResult::DisplayFailed);
  EXPECT_EQ(failed.Result().AdResult, AdResult::DisplayFailed);
  EXPECT_EQ(results_, std::vector<std::string>{"DisplayFailed"});
  EXPECT_EQ(history_->HistorySize(), 0u);
  // The clock hasn't moved since the failure, so a 60 s wait, had one begun, would refuse this
  // show.
  EXPECT_EQ(Interstitial("LevelComplete"), AdResult::Watched);  // not capped
}

TEST_F(AdvertiserTest, PlacementRecordsMatchInAnyCaseButOnlyAnExactNameIsCappedByPlacement) {
  // One record lists two spellings, and both must lead to the same record.
  configs_->General.SpecificCappings = {{{"Special", "SPECIAL"}, 90}};
  StartAdapters();
  EXPECT_EQ(Interstitial("Special"), AdResult::Watched);
  // Compares addresses and not values, to prove that the record is shared and not merely equal.
  EXPECT_EQ(&capping_->GetCurrentCappingInfo(AdType::Interstitial, "SPECIAL"),
            &capping_->GetCurrentCappingInfo(AdType::Interstitial, "Special"));
  EXPECT_FLOAT_EQ(capping_->GetCurrentCappingInfo(AdType::Interstitial, "SPECIAL").Time, 90);
  // "special" is not among the listed spellings, so it falls back to the rewarded record.
  EXPECT_EQ(capping_->GetCurrentCappingInfo(AdType::Interstitial, "special").AdCappingType, AdCappingType::ByRewarded);
  clock_->Advance(10);
  // Only 10 of the 90 s have passed since the watch of this placement.
  EXPECT_EQ(Interstitial("Special"), AdResult::NULL_);
  EXPECT_EQ(Interstitial("special"), AdResult::Watched);  // not listed exactly: the rewarded record, 0
}

}  // namespace
}  // namespace Corvath::Ads
