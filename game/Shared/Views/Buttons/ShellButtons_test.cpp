/*
 * Drives the shell's buttons in a fixture scene and checks which signals they fire and how they
 * switch their engine buttons. A test builds a component with Make, injects the fixture's signals,
 * and calls the handler or fires a signal itself. Several effects arrive frames or seconds later,
 * so the scene's engine is advanced before the result is checked. Recorded signals land by name,
 * in firing order, in one list that lasts for the whole test.
 */
#include "game/Shared/Views/Buttons/ShellButtons.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/Advertiser/AdSignals.h"
#include "engine/io/testing/TempDir.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/ResourceStore.h"
#include "engine/templates/TemplateStore.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/Buttons/AdButtons.h"
#include "game/Shared/Views/testing/HomeViewsFixture.h"
#include "game/Shared/testing/ShellDoubles.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using testing::TestLevelProvider;

// An advertiser whose rewarded ad can be told whether it is ready and how it ends. The other ad
// kinds report that they are not ready, and their calls have no effect.
class TestAdvertiser final : public Corvath::Ads::IAdvertiser {
 public:
  bool IsRewardedAdReady() override { return ready; }
  bool IsInterstitialAdReady() override { return false; }
  bool IsAppOpenAdReady() override { return false; }
  void HideBanner() override {}
  Corvath::Ads::AdRect GetBannerRect() override { return {}; }
  void SetupMrec(float) override {}
  void HideMrec() override {}
  Corvath::Ads::AdRect GetMrecRect() override { return {}; }
  bool IsBannerVisible() const override { return false; }
  bool IsMrecVisible() const override { return false; }
  void ShowBanner(const std::string&, int) override {}
  void ShowMrec(const std::string&, int) override {}
  engine::Task<Corvath::Ads::ShownAdResult> ShowInterstitialAd(std::string, int, std::string, int) override { co_return {}; }
  // There is no wait inside, so a test can read the button's outcome right after WatchAd without
  // stepping the engine. The result is read when the body runs, so changing it between calls
  // changes how the next ad ends.
  engine::Task<Corvath::Ads::ShownAdResult> ShowRewardedAd(std::string placement) override {
    shown.push_back(placement);
    co_return Corvath::Ads::ShownAdResult{result, {}};
  }
  engine::Task<Corvath::Ads::ShownAdResult> ShowAppOpenAd(std::string, bool) override { co_return {}; }

  bool ready = true;
  Corvath::Ads::AdResult result = Corvath::Ads::AdResult::Watched;
  std::vector<std::string> shown;
};

// Makes the two protected hooks visible as a list, so a test can check both which one ran and how
// many times.
class TestAdButton final : public RwAdButton {
 public:
  std::vector<std::string> outcomes;

 protected:
  void OnAdWatched() override { outcomes.push_back("watched"); }
  void OnAdSkipped() override { outcomes.push_back("skipped"); }
};

// Holds the recorded signals and the level provider shared by the tests. The signals are declared
// before Record subscribes to two of them, SwitchingToHomeInitial and PauseGame.
class ShellButtonsTest : public ::testing::Test, protected testing::HomeViewsFixture {
 protected:
  ShellButtonsTest() {
    Signals().DeclareSignal<SwitchingToHomeInitial>().OptionalSubscriber();
    Signals().DeclareSignal<PauseGame>().OptionalSubscriber();
    Signals().DeclareSignal<DisableButtons>().OptionalSubscriber();
    Signals().DeclareSignal<EnableButtons>().OptionalSubscriber();
    Signals().DeclareSignal<LevelStarted>().OptionalSubscriber();
    Signals().DeclareSignal<Corvath::Ads::RewardedAdAvailabilityChanged>().OptionalSubscriber();
    Record<FadeIn>("FadeIn");
    Record<SwitchingToHomeInitial>("SwitchingToHomeInitial");
    Record<Flow::SwitchToMordane>("SwitchToMordane");
    Record<Flow::SwitchToSort>("SwitchToSort");
    Record<PauseGame>("PauseGame");
    Record<OpenPauseWindow>("OpenPauseWindow");
  }
  // The returned subscription is stored because the handler has to stay connected after this call
  // returns. Firing order is kept, so ElementsAre also checks the sequence.
  template <class T>
  void Record(std::string name) {
    subscriptions.push_back(Signals().Subscribe<T>([this, name] { fired.push_back(name); }));
  }
  // Puts a Button and then a T on a new object. `button` is overwritten by each call, so a test
  // that needs two buttons has to save the first pointer before calling Make again.
  template <class T>
  T& Make(const std::string& name) {
    engine::RectTransform& rect = Scene().Add(name, {0, 0, 100, 100});
    button = &rect.GetGameObject().AddComponent<engine::Button>();
    return rect.GetGameObject().AddComponent<T>();
  }

  std::shared_ptr<TestLevelProvider> levels = std::make_shared<TestLevelProvider>();
  engine::Button* button = nullptr;
  std::vector<engine::Subscription> subscriptions;
  std::vector<std::string> fired;
};

TEST_F(ShellButtonsTest, HomeDarkensAtOnceAndGoesHomeASecondLaterOnceForADoubledTap) {
  auto& home = Make<HomeButton>("Home");
  home.Inject(SharedSignals());
  home.GoHome();
  home.GoHome();
  EXPECT_THAT(fired, ElementsAre("FadeIn"));
  // The switch is due after about a second: 0.95 s is just short of it, and the next step takes
  // the total to 1.95 s. A second switch from the doubled tap would have shown up by then as well.
  Scene().Engine().Seconds(0.95);
  EXPECT_THAT(fired, ElementsAre("FadeIn"));
  Scene().Engine().Seconds(1);
  EXPECT_THAT(fired, ElementsAre("FadeIn", "SwitchingToHomeInitial"));
}

TEST_F(ShellButtonsTest, ContinueGoesBackToTheShapesModeOnlyFromIt) {
  // Undefined shares its expected signal with Sort, so a player with no last mode still gets
  // somewhere.
  for (const auto& [mode, expected] : std::vector<std::pair<GameMode, std::string>>{
           {GameMode::Mordane, "SwitchToMordane"}, {GameMode::Sort, "SwitchToSort"}, {GameMode::Undefined, "SwitchToSort"}}) {
    // The fixture lives through all three passes, so the signals of the previous mode have to be
    // dropped. Each pass also builds a new ContinueButton, which leaves the earlier one's used-up
    // tap behind.
    fired.clear();
    levels->mode = mode;
    auto& button = Make<ContinueButton>("Continue");
    button.Inject(SharedSignals(), levels);
    button.SwitchToLastMode();
    button.SwitchToLastMode();
    // Long enough for the delayed switch, so the list holds the fade and exactly one mode signal
    // in spite of two calls.
    Scene().Engine().Seconds(1.1);
    EXPECT_THAT(fired, ElementsAre("FadeIn", expected)) << static_cast<int>(mode);
  }
}

TEST_F(ShellButtonsTest, PauseAsksOneFrameLaterOnceForADoubledTapAndWorksAgainAfterwards) {
  auto& pause = Make<PauseButton>("Pause");
  pause.Inject(levels, SharedSignals(), {});
  pause.Pause();
  pause.Pause();
  EXPECT_THAT(fired, IsEmpty());
  Scene().Engine().Frames(2);
  EXPECT_THAT(fired, ElementsAre("PauseGame", "OpenPauseWindow"));
  // The first round left two signals, and a repeat adds two more, giving four. A count still at
  // two would mean that the guard against double taps had not been released.
  pause.Pause();
  Scene().Engine().Frames(2);
  EXPECT_EQ(fired.size(), 4u);
}

TEST_F(ShellButtonsTest, InLevelButtonsFollowTheButtonSignalsAndHideOnTutorialLevels) {
  auto& pause = Make<PauseButton>("Pause");
  pause.Inject(levels, SharedSignals(), {});
  pause.SetButton(button);
  // Saved here because the next Make points `button` at the disabled button's own Button.
  engine::Button* pauseButton = button;
  auto& disabled = Make<DisabledButton>("Disabled");
  disabled.Inject(SharedSignals());
  disabled.SetButton(button);
  // The components get a frame to come up after injection, before the first signal is fired at
  // them.
  Scene().Engine().Frame();
  Signals().Fire<DisableButtons>();
  EXPECT_FALSE(pauseButton->Interactable());
  EXPECT_TRUE(pauseButton->Enabled());
  EXPECT_FALSE(button->Enabled()) << "the disabled button is switched off, not made non-interactable";
  EXPECT_TRUE(button->Interactable());
  // A level start gives the pause button back but leaves the other one off; that one waits for
  // EnableButtons.
  Signals().Fire<LevelStarted>();
  EXPECT_TRUE(pauseButton->Interactable());
  EXPECT_FALSE(button->Enabled());
  Signals().Fire<EnableButtons>();
  EXPECT_TRUE(button->Enabled());
  // Changed after injection on purpose: TryHide has to read the provider when it is called, not a
  // value kept from earlier.
  levels->tutorial = true;
  pause.TryHide();
  EXPECT_FALSE(pause.GetGameObject().ActiveSelf());
}

// The home page's buttons carry it in their template: off from the start-up gate until the buttons come back.
TEST_F(ShellButtonsTest, TheGameStartTutorialButtonOfATemplateFollowsTheButtonSignals) {
  engine::testing::TempDir resources;
  resources.Write("UI/ModeButton.json", R"({"name": "Mode", "transform": {"type": "RectTransform"},
      "components": [{"type": "Button"}, {"type": "GameStartTutorialButton", "button": ""}]})");
  engine::ComponentRegistry registry;
  // The types have to be registered before Instantiate, which looks up the component names written
  // in the JSON.
  RegisterTemplateTypes(registry);
  const engine::ResourceStore store(resources.Path());
  engine::TemplateStore templates(store, registry);
  engine::GameObject& mode = templates.Instantiate("UI/ModeButton", &Scene().Root());
  mode.GetComponent<GameStartTutorialButton>()->Inject(SharedSignals());
  Scene().Engine().Frame();
  auto& modeButton = *mode.GetComponent<engine::Button>();
  Signals().Fire<DisableButtons>();
  EXPECT_FALSE(modeButton.Enabled());
  Signals().Fire<EnableButtons>();
  EXPECT_TRUE(modeButton.Enabled());
}

TEST_F(ShellButtonsTest, OneTapOnAnyBlockedButtonSwitchesThemAllOffUntilReset) {
  auto& block = Make<ButtonsBlockAfterClick>("Block");
  // The block stays inactive while its buttons are added and is switched on when both are in the
  // list, as it would be in a finished scene.
  block.GetGameObject().SetActive(false);
  engine::Button* first = button;
  block.AddButton(first);
  // The Image is of no interest; Make is used here to get another object with a Button.
  Make<engine::Image>("Other");
  engine::Button* second = button;
  block.AddButton(second);
  block.GetGameObject().SetActive(true);
  // Only the second button is tapped, so the first one going off shows that the tap reaches the
  // whole group.
  second->OnClick().Invoke();
  EXPECT_FALSE(first->Enabled());
  EXPECT_FALSE(second->Enabled());
  block.ResetButtons();
  EXPECT_TRUE(first->Enabled() && second->Enabled());
}

TEST_F(ShellButtonsTest, ARewardedAdButtonWorksOnlyWithAReadyAdAndOnlyAWatchedAdRewards) {
  auto advertiser = std::make_shared<TestAdvertiser>();
  advertiser->ready = false;
  auto& ad = Make<TestAdButton>("Ad");
  ad.Inject(SharedSignals(), {advertiser});
  ad.SetButton(button);
  ad.SetAdPlacement("MoreCoins");
  engine::GameObject& noConnection = Scene().Add("NoConnection", {0, 0, 10, 10}).GetGameObject();
  ad.SetNoConnection(&noConnection);
  Scene().Engine().Frame();
  EXPECT_FALSE(button->Interactable());
  EXPECT_TRUE(noConnection.ActiveSelf());
  // `ready` is still false on the advertiser, so the button and the no-connection notice change
  // because of the value carried by the signal.
  Signals().Fire(Corvath::Ads::RewardedAdAvailabilityChanged{true});
  EXPECT_TRUE(button->Interactable());
  EXPECT_FALSE(noConnection.ActiveSelf());

  using Corvath::Ads::AdResult;
  // Watched comes first and the other five endings follow, which gives one reward and five skips.
  // An ending that is neither a view nor a refusal, such as DisplayFailed, must not reward either.
  for (const AdResult result : {AdResult::Watched, AdResult::NULL_, AdResult::NotAvailable, AdResult::OnCooldown,
                                AdResult::Disabled, AdResult::DisplayFailed}) {
    advertiser->result = result;
    ad.WatchAd();
  }
  EXPECT_THAT(ad.outcomes, ElementsAre("watched", "skipped", "skipped", "skipped", "skipped", "skipped"));
  EXPECT_EQ(advertiser->shown.front(), "MoreCoins");
}

TEST_F(ShellButtonsTest, WithoutTheAdLayerNoAdIsReady) {
  auto& ad = Make<TestAdButton>("Ad");
  // The empty braces leave out the advertiser. The button then stays non-interactable, and a
  // direct WatchAd still ends in a skip, so the caller gets an answer.
  ad.Inject(SharedSignals(), {});
  ad.SetButton(button);
  Scene().Engine().Frame();
  EXPECT_FALSE(button->Interactable());
  ad.WatchAd();
  EXPECT_THAT(ad.outcomes, ElementsAre("skipped"));
}

}  // namespace
}  // namespace Game
