// The roulette's window, its open buttons and its tutorial over a roulette double: the spin states, the turn
// onto the drawn sector, the take, the indicator of the buttons and when the hand shows.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "ads/Advertiser/AdSignals.h"
#include "ads/testing/TestAdDoubles.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/Components/UiComponents.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "framework/Shared/Ui/testing/LayoutCheck.h"
#include "game/Shared/Roulette/RouletteSignals.h"
#include "game/Shared/Roulette/RouletteSpin.h"
#include "game/Shared/Roulette/Views/OpenRouletteButtonWindow.h"
#include "game/Shared/Roulette/Views/RouletteTutorial.h"
#include "game/Shared/Roulette/Views/RouletteViewTemplateTypes.h"
#include "game/Shared/Roulette/Views/RouletteWindow.h"
#include "game/Shared/Roulette/Views/RouletteWindowState.h"
#include "game/Shared/TutorialsSystem/TutorialTemplateTypes.h"
#include "game/Shared/Views/ShellViewTypes.h"
#include "game/Shared/Views/testing/WindowTestApp.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Counts ApplyGift and AnimateApply separately, because the gift is granted at the draw but its
// animation plays when the player takes it.
class FakeGift final : public IRouletteGift {
 public:
  RouletteGiftType GiftType() const override { return type; }
  float Count() const override { return count; }
  float MinCount() const override { return minCount; }
  bool IsAvailable() const override { return true; }
  void SetAmount(float amount) override { count = amount; }
  void ApplyGift() override { ++applied; }
  void AnimateApply() override { ++animated; }

  RouletteGiftType type = RouletteGiftType::Coins;
  float count = 150;
  float minCount = 0;
  int applied = 0;
  int animated = 0;
};

// Spins left by type; every spin lands on `sector` with the one gift.
class FakeRoulette final : public IRoulette {
 public:
  bool IsRouletteActive() override { return active; }
  bool IsAnyAvailableSpinsExists() const override { return GetOverallAvailableSpinsCount() > 0; }
  // Records the type and lowers the matching counter; the conditional yields the counter itself,
  // not a copy, so the decrement reaches the field. There is no floor at zero, so a test has to
  // leave enough spins for what it uses.
  RouletteSpinResult UseSpin(SpinType type) override {
    used.push_back(type);
    --(type == SpinType::Free ? freeLeft : rewardedLeft);
    return {sector, gift};
  }
  std::int32_t GetAvailableSpinsCount(SpinType type) const override {
    return type == SpinType::Free ? freeLeft : rewardedLeft;
  }
  std::int32_t GetOverallAvailableSpinsCount() const override { return freeLeft + rewardedLeft; }
  void ResetRoulette() override {}
  bool UseFakeRewarded() const override { return fakeRewarded; }
  // Returns a reference, so the value has to live in a member and not in a temporary.
  const std::optional<std::vector<float>>& CustomProbs() const override { return probs_; }
#ifdef MORDANE_DEVELOPMENT
  // Compiled with the development macro only. Tests write the public fakeRewarded field directly,
  // so they do not depend on this setter.
  void SetUseFakeRewarded(bool use) override { fakeRewarded = use; }
  void SetCustomProbs(std::optional<std::vector<float>> weights) override { probs_ = std::move(weights); }
#endif

  bool active = true;
  int freeLeft = 1;
  int rewardedLeft = 2;
  bool fakeRewarded = false;
  std::int32_t sector = 3;
  std::shared_ptr<FakeGift> gift = std::make_shared<FakeGift>();
  std::vector<SpinType> used;

 private:
  std::optional<std::vector<float>> probs_;
};

// The order of the list is the order around the wheel, and the opening test relies on it: index 2
// holds 150.9 and is expected at 112.5 degrees. The value 1 appears on purpose, since such sectors
// show no amount.
std::shared_ptr<RouletteConfigs> EightSectors() {
  auto configs = std::make_shared<RouletteConfigs>();
  configs->MainConfigs.IsEnabled = true;
  configs->Tutorial.ShowTutorial = true;
  const std::pair<RouletteGiftType, float> sectors[] = {
      {RouletteGiftType::Coins, 50},      {RouletteGiftType::Undo, 1},          {RouletteGiftType::CoinsMedium, 150.9f},
      {RouletteGiftType::AddBottle, 2},   {RouletteGiftType::CoinsLarge, 500},  {RouletteGiftType::ShapesHint, 1},
      {RouletteGiftType::SortBallsSkin, 1}, {RouletteGiftType::ShapesBlockSkin, 1}};
  for (const auto& [type, value] : sectors) configs->Gifts.GiftsList.push_back({type, value});
  return configs;
}

std::shared_ptr<RouletteSettings> Icons() {
  auto settings = std::make_shared<RouletteSettings>();
  // Relies on the gift types having the values 0 to 7. The icon name carries that number, so
  // "icon0" on the result view proves that the icon of Coins was chosen.
  for (int type = 0; type < 8; ++type) {
    settings->GiftsList.push_back({static_cast<RouletteGiftType>(type), "icon" + std::to_string(type)});
  }
  return settings;
}

class RouletteViewsTest : public ::testing::Test {
 protected:
  // Component types are registered and services bound before a test opens its first window,
  // because templates are built and injected at that moment. Signals are declared before the
  // tracing subscriptions below.
  RouletteViewsTest() {
    RegisterTutorialTemplateTypes(app_.Components());
    RegisterRouletteViewTemplates(app_.Components());
    saver_->PrepareInitial();
    engine::DiContainer& c = app_.Container();
    c.Bind<IRoulette>().FromInstance(roulette_);
    c.Bind<Corvath::Ads::IAdvertiser>().FromInstance(ads_);
    c.Bind<RouletteSpin>().FromInstance(std::make_shared<RouletteSpin>(roulette_, ads_));
    c.Bind<RouletteSettings>().FromInstance(Icons());
    c.Bind<RouletteConfigs>().FromInstance(configs_);
    c.Bind<RouletteSaver>().FromInstance(saver_);
    // One object is bound under both interfaces, so a button added through the registry is visible
    // through the provider.
    c.Bind<Corvath::Core::IProvider<OpenRouletteButton>>().FromInstance(buttons_);
    c.Bind<Corvath::Core::IRegistry<OpenRouletteButton>>().FromInstance(buttons_);
    // Holds pointers to member functions of the app, which lets one loop declare signals of
    // different types.
    for (auto declare : {&testing::WindowTestApp::Declare<Corvath::Ads::RewardedAdAvailabilityChanged>,
                         &testing::WindowTestApp::Declare<RouletteWindowOpened>,
                         &testing::WindowTestApp::Declare<RouletteWindowClosed>,
                         &testing::WindowTestApp::Declare<CloseRouletteWindow>,
                         &testing::WindowTestApp::Declare<OpenRouletteWindow>,
                         &testing::WindowTestApp::Declare<RouletteUpdated>, &testing::WindowTestApp::Declare<SpinUsed>,
                         &testing::WindowTestApp::Declare<RouletteUnlocked>}) {
      (app_.*declare)();
    }
    app_.Trace<BlockInput>("BlockInput");
    app_.Trace<ResumeInput>("ResumeInput");
    app_.Trace<RouletteWindowOpened>("Opened");
    app_.Trace<RouletteWindowClosed>("Closed");
    app_.Trace<RouletteUnlocked>("Unlocked");
    // Subscribed by hand instead of traced by name, because the entry also has to carry the spin
    // count of the signal.
    app_.Subscribe<CloseRouletteWindow>([this](const CloseRouletteWindow& closed) {
      app_.trace.push_back("CloseRouletteWindow " + std::to_string(closed.SpinNumber));
    });
  }

  // The second on the clock lets the opening animation end. Until then OnOpened has not run, and
  // the window's canvas group still refuses taps.
  RouletteWindow& OpenWheel() {
    auto& window = app_.Open<RouletteWindow>(Corvath::Ui::UiRootType::Global);
    app_.Engine().Seconds(1);
    return window;
  }
  // The result of Find is dereferenced without a check, so the path has to exist in the template.
  static engine::GameObject& Part(const Corvath::Ui::Window& window, const std::string& path) {
    return window.GetTransform().Find(path)->GetGameObject();
  }
  static bool Interactable(const Corvath::Ui::Window& window, const std::string& path) {
    return Part(window, path).GetComponent<engine::Button>()->Interactable();
  }
  static float WheelAngle(const RouletteWindow& window) {
    return Part(window, "Panel/Main/WheelArea/Wheel").GetTransform().LocalEulerAngles().z;
  }
  // Spins and lets the draw, the turn and the page change run out.
  void SpinToTheResult(RouletteWindow& window) {
    app_.Press(window, kSpin);
    app_.Engine().Seconds(8);
  }

  static constexpr const char* kSpin = "Panel/Main/SpinButton";
  static constexpr const char* kClose = "Panel/Main/CloseButton";
  static constexpr const char* kTake = "Panel/Gift/TakeButton";

  // The templates named here are the ones the tests open or the wheel instantiates. The order of
  // these members matters below: saver_ is built from scheduler_, so scheduler_ has to be declared
  // first.
  testing::WindowTestApp app_{"UI/RouletteWindow", "UI/RouletteSectorGiftView", "UI/RouletteResultGiftView",
                              "UI/OpenRouletteButtonWindow", "UI/RouletteTutorialView"};
  std::shared_ptr<FakeRoulette> roulette_ = std::make_shared<FakeRoulette>();
  std::shared_ptr<Corvath::Ads::testing::TestAdvertiser> ads_ = std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
  std::shared_ptr<RouletteConfigs> configs_ = EightSectors();
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> scheduler_ =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  std::shared_ptr<RouletteSaver> saver_ =
      std::make_shared<RouletteSaver>(Corvath::Saves::testing::DetachedServices(scheduler_));
  std::shared_ptr<Corvath::Core::Provider<OpenRouletteButton>> buttons_ =
      std::make_shared<Corvath::Core::Provider<OpenRouletteButton>>();
};

// Opening blocks input and tells the clock; the wheel carries the eight gifts with their amounts above 1;
// the window is open for the hint tutorials until it has closed, which releases input and reports the spins.
TEST_F(RouletteViewsTest, OpeningBuildsTheWheelAndClosingReleasesInput) {
  // The aliasing constructor with an empty owner makes a shared_ptr that points at the app's
  // builder without owning it, so nothing is deleted when state goes away.
  RouletteWindowState state{std::shared_ptr<Corvath::Ui::UiBuilder>(std::shared_ptr<void>{}, &app_.Windows())};
  EXPECT_FALSE(state.IsRouletteWindowOpen());
  RouletteWindow& window = OpenWheel();
  // The exact order matters: input is blocked before the opening is announced.
  EXPECT_THAT(app_.trace, ElementsAre("BlockInput", "Opened"));
  EXPECT_TRUE(state.IsRouletteWindowOpen());

  engine::Transform& sectors = Part(window, "Panel/Main/WheelArea/Wheel/Sectors").GetTransform();
  ASSERT_EQ(sectors.ChildCount(), 8u);
  std::vector<std::string> amounts;
  for (const engine::Transform* sector : sectors.Children()) {
    const auto* view = sector->GetGameObject().GetComponent<RouletteGiftView>();
    const engine::Text* text = view->description.Get();
    // A text object that is switched off is recorded as an empty string, so the comparison also
    // proves that sectors with the value 1 hide their amount.
    amounts.push_back(text->GetGameObject().ActiveSelf() ? text->GetText() : "");
  }
  EXPECT_THAT(amounts, ElementsAre("50", "", "150.9", "2", "500", "", "", ""));
  // Eight sectors make 45 degrees each, and a view sits in the middle of its sector: (2 + 0.5) *
  // 45 = 112.5.
  EXPECT_FLOAT_EQ(sectors.Children()[2]->LocalEulerAngles().z, 112.5f);

  app_.trace.clear();
  roulette_->freeLeft = 0;
  // One used spin is booked in the saver, which is where the 1 in the expected
  // "CloseRouletteWindow 1" comes from.
  saver_->IncreaseUsedSpinsCounter(SpinType::Free);
  app_.Press(window, kClose);
  // Gives the closing animation time to finish, so that the window is gone when the state is asked
  // again.
  app_.Engine().Seconds(1);
  EXPECT_THAT(app_.trace, ElementsAre("ResumeInput", "Closed", "CloseRouletteWindow 1"));
  EXPECT_FALSE(state.IsRouletteWindowOpen());
}

// The spin button takes a tap while the spin can be paid: a free spin or the testers' fake ad need no ad;
// a paid one needs a loaded ad and is counted only when the ad was watched.
TEST_F(RouletteViewsTest, SpinStatesOverTheAdvertiser) {
  // One case: the spins and ad state set before opening, then the expected button state, the spin
  // types used after the attempt and the placements for which an ad was shown.
  struct Row {
    const char* name;
    int freeLeft;
    bool fake;
    bool ready;
    Corvath::Ads::AdResult result;
    bool interactable;
    std::vector<SpinType> used;
    std::vector<std::string> shown;
  };
  using Corvath::Ads::AdResult;
  const Row rows[] = {
      {"free, no ad loaded", 1, false, false, AdResult::Watched, true, {SpinType::Free}, {}},
      {"watched", 0, false, true, AdResult::Watched, true, {SpinType::Rewarded}, {"RouletteSpin"}},
      {"refused", 0, false, true, AdResult::DisplayFailed, true, {}, {"RouletteSpin"}},
      {"not ready", 0, false, false, AdResult::Watched, false, {}, {}},
      {"fake rewarded", 0, true, false, AdResult::Watched, true, {SpinType::Rewarded}, {}},
  };
  // The rewarded counter is not reset between rows. It starts at 2, and the "watched" and "fake
  // rewarded" rows take one each, so a further row that spends a rewarded spin has to refill it.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    roulette_->freeLeft = row.freeLeft;
    roulette_->fakeRewarded = row.fake;
    roulette_->used.clear();
    ads_->rewardedReady = row.ready;
    ads_->rewardedResult = row.result;
    ads_->shownRewarded.clear();
    RouletteWindow& window = OpenWheel();
    EXPECT_EQ(Interactable(window, kSpin), row.interactable);
    // Called directly instead of pressing the button, so that the "not ready" row also checks that
    // the spin itself is refused while the button is off.
    window.Spin();
    app_.Engine().Seconds(0.1);
    EXPECT_EQ(roulette_->used, row.used);
    EXPECT_EQ(ads_->shownRewarded, row.shown);
    // An empty list means that the spin was not paid, so no turn starts and the window has to be
    // usable again at once.
    if (row.used.empty()) {
      // Back to idle with nothing counted.
      EXPECT_TRUE(window.IsIdle());
      EXPECT_TRUE(Interactable(window, kClose));
    }
    // Lets the turn and the page change of a paid spin run out; only then is the gift taken, and
    // two more seconds cover the fades back to idle. CloseWindow would be ignored before that.
    app_.Engine().Seconds(8);
    if (!row.used.empty()) {
      window.TakeGift();
      app_.Engine().Seconds(2);
    }
    // The window has to be closed before the next row, which opens a new one with its own
    // settings.
    window.CloseWindow();
    app_.Engine().Seconds(1);
  }
}

// A spin grants the gift at once, turns the wheel onto the sector after two or three whole turns and shows the
// won amount; the close button stays off until the gift is taken, which brings the wheel back.
TEST_F(RouletteViewsTest, ASpinTurnsOntoTheSectorAndTheTakeBringsTheWheelBack) {
  RouletteWindow& window = OpenWheel();
  app_.Press(window, kSpin);
  // No time has passed since the press, so the gift is granted before the wheel moves.
  EXPECT_EQ(roulette_->gift->applied, 1) << "granted at the draw";
  EXPECT_FALSE(Interactable(window, kClose));
  app_.Engine().Seconds(8);
  const float angle = window.ResultAngle();
  // Sector 3 has its middle at 3.5 * 45 = 157.5, and the wheel turns the other way to bring it to
  // the top position of 0. With two or three whole turns added this gives -877.5 or -1237.5.
  EXPECT_TRUE(angle == -157.5f - 720 || angle == -157.5f - 1080) << angle;
  // Adding 360 before the remainder makes the check independent of how the angle is reported:
  // -157.5 and 202.5 both come out as 202.5.
  EXPECT_NEAR(std::fmod(WheelAngle(window) + 360, 360), 360 - 157.5f, 0.1);
  EXPECT_TRUE(Part(window, "Panel/Gift").ActiveSelf());
  EXPECT_TRUE(Interactable(window, kTake));
  EXPECT_FALSE(Interactable(window, kClose));
  const auto* result = Part(window, "Panel/Gift/GiftContainer").GetTransform().Children()[0]->GetGameObject().GetComponent<RouletteGiftView>();
  // The amount comes from the FakeGift, which holds 150, and not from the configured value of
  // sector 3, which is 2.
  EXPECT_EQ(result->description->GetText(), "150");
  EXPECT_EQ(result->iconImage->Sprite(), "icon0");
  // Goes past the disabled button to check that the window itself refuses to close while it is not
  // idle.
  window.CloseWindow();
  EXPECT_FALSE(window.IsClosing()) << "no closing while the gift shows";

  app_.Press(window, kTake);
  // The animation starts with the tap and does not wait for the fades.
  EXPECT_EQ(roulette_->gift->animated, 1);
  app_.Engine().Seconds(2);
  EXPECT_TRUE(window.IsIdle());
  EXPECT_FALSE(Part(window, "Panel/Gift").ActiveSelf());
  // The result view has to be destroyed, or the next win would add a second one to the container.
  EXPECT_TRUE(Part(window, "Panel/Gift/GiftContainer").GetTransform().Children().empty());
  EXPECT_TRUE(Interactable(window, kClose));
  // The free spin is spent: the next one is paid, with the ad mark and the count-down.
  EXPECT_TRUE(Part(window, "Panel/Main/SpinButton/AdMark").ActiveSelf());
  EXPECT_FALSE(Part(window, "Panel/Main/SpinButton/FreeSpinText").ActiveSelf());
  EXPECT_EQ(Part(window, "Panel/Main/Texts/Timer").GetComponent<engine::CanvasGroup>()->Alpha(), 1);
}

// With both counters at zero the spin button is hidden altogether, not just disabled, and the
// timer takes the place of the description.
TEST_F(RouletteViewsTest, NoSpinsLeftShowsTheNoSpinsElementAndTheCountDown) {
  roulette_->freeLeft = 0;
  roulette_->rewardedLeft = 0;
  RouletteWindow& window = OpenWheel();
  EXPECT_FALSE(Part(window, kSpin).ActiveSelf());
  EXPECT_TRUE(Part(window, "Panel/Main/NoSpins").ActiveSelf());
  EXPECT_FALSE(Part(window, "Panel/Main/Texts/Description").ActiveSelf());
  EXPECT_EQ(Part(window, "Panel/Main/Texts/Timer").GetComponent<engine::CanvasGroup>()->Alpha(), 1);
}

// The button's indicator: the spins left with the free icon while a free one is left, the rewarded icon
// after, none (and the disabled main icon) once all are spent; hidden while the roulette is not active.
TEST_F(RouletteViewsTest, TheOpenButtonShowsTheSpinsLeft) {
  auto& window = app_.Open<OpenRouletteButtonWindow>();
  OpenRouletteButton& button = *window.Button();
  struct Row {
    bool active;
    int freeLeft;
    int rewardedLeft;
    bool shown;
    const char* icon;
    bool indicator;
    const char* text;
    const char* indicatorIcon;
  };
  // The number is the sum of both kinds: 1 free and 2 rewarded give "3" with the free icon. The
  // sprite names are those set in the button's template.
  const Row rows[] = {{true, 1, 2, true, "Sparkle", true, "3", "Coin"},
                      {true, 0, 2, true, "Sparkle", true, "2", "circle"},
                      {true, 0, 0, true, "ring", false, "", ""},
                      {false, 1, 2, false, "", false, "", ""}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    roulette_->active = row.active;
    roulette_->freeLeft = row.freeLeft;
    roulette_->rewardedLeft = row.rewardedLeft;
    // Cleared for each row, so the trace holds just what this update caused. RouletteUnlocked is
    // expected on every update while the roulette is active, not just on the first.
    app_.trace.clear();
    app_.Signals().Fire<RouletteUpdated>();
    EXPECT_EQ(button.GetGameObject().ActiveSelf(), row.shown);
    EXPECT_EQ(app_.trace, row.active ? std::vector<std::string>{"Unlocked"} : std::vector<std::string>{});
    // The contents of a hidden button or indicator are not checked, since they may still be those
    // of the previous row.
    if (!row.shown) continue;
    EXPECT_EQ(button.rouletteIconImage->Sprite(), row.icon);
    EXPECT_EQ(button.indicatorText->GetGameObject().ActiveSelf(), row.indicator);
    if (!row.indicator) continue;
    EXPECT_EQ(button.indicatorText->GetText(), row.text);
    EXPECT_EQ(button.rouletteIndicatorIconImage->Sprite(), row.indicatorIcon);
  }
}

// The 1 is the spin booked in the saver, and true is the "isOnLevel" that the template of this
// window sets for its button.
TEST_F(RouletteViewsTest, TheOpenButtonAsksForTheWindowWithTheSpinsUsedAndWhereItIs) {
  std::vector<std::pair<int, bool>> asked;
  app_.Subscribe<OpenRouletteWindow>(
      [&asked](const OpenRouletteWindow& open) { asked.emplace_back(open.SpinNumber, open.IsCurrentlyOnLevel); });
  saver_->IncreaseUsedSpinsCounter(SpinType::Free);
  auto& window = app_.Open<OpenRouletteButtonWindow>();
  app_.Press(window, "OpenRouletteButton");
  EXPECT_THAT(asked, ElementsAre(std::pair{1, true}));
}

// The hand shows once, over the registered button, only while the remote switch is on; it closes at the
// first touch and is marked shown as soon as it shows.
TEST_F(RouletteViewsTest, TheTutorialShowsOnceOverTheButton) {
  // The level window is opened first, because the hand needs a registered button to point at.
  auto& inLevel = app_.Open<OpenRouletteButtonWindow>();
  auto tutorial = std::make_shared<RouletteTutorial>();
  tutorial->Inject(std::shared_ptr<Corvath::Ui::UiBuilder>(std::shared_ptr<void>{}, &app_.Windows()), configs_, saver_);

  // With the switch off nothing may open. The attempt must not use up the single showing either,
  // which the successful Activate below confirms.
  configs_->Tutorial.ShowTutorial = false;
  tutorial->Activate();
  app_.Engine().Frame();
  EXPECT_EQ(app_.Windows().FindWindow<RouletteTutorialView>(), nullptr);

  configs_->Tutorial.ShowTutorial = true;
  tutorial->Activate();
  app_.Engine().Frame();
  auto* view = app_.Windows().FindWindow<RouletteTutorialView>();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->IsActive());
  EXPECT_TRUE(saver_->IsTutorialShown());
  EXPECT_TRUE(view->clickingHand->GetGameObject().ActiveSelf());
  // A loose bound: the hand may sit up to 400 units below the button, which leaves room for the
  // vertical offset in the template.
  EXPECT_GT(view->clickingHand->Position().y, inLevel.Button()->GetTransform().Position().y - 400);

  engine::Input input{app_.Engine().Get()};
  // The touch lands at a fixed point away from any particular control, as a press anywhere should
  // close the hand.
  input.Sink().PointerDown({100, 100});
  app_.Engine().Frame();
  app_.Engine().Seconds(1);
  EXPECT_EQ(app_.Windows().FindWindow<RouletteTutorialView>(), nullptr);
  // The switch is still on here, so it is the saved mark that keeps the view from opening again.
  tutorial->Activate();
  app_.Engine().Frame();
  EXPECT_EQ(app_.Windows().FindWindow<RouletteTutorialView>(), nullptr) << "shown once";
}

// Builds the templates with a bare registry and no services, the case for which
// RouletteWindow::Start returns early. The registry needs the engine, framework, shell and
// tutorial types besides the roulette's own, because the templates use parts from them.
TEST(RouletteTemplatesTest, TheTemplatesFitEveryScreen) {
  engine::ComponentRegistry registry;
  engine::UiTemplateTypes::Register(registry);
  Corvath::Ui::UiTemplateTypes::RegisterFrameworkTypes(registry);
  Corvath::Ui::RegisterUiComponents(registry);
  RegisterShellViews(registry);
  RegisterTutorialTemplateTypes(registry);
  RegisterRouletteViewTemplates(registry);
  for (const char* path : {"UI/RouletteWindow", "UI/OpenRouletteButtonWindow", "UI/RouletteTutorialView"}) {
    for (const auto& screen : Corvath::Ui::testing::StandardLayoutScreens()) {
      EXPECT_THAT(Corvath::Ui::testing::CheckTemplateLayout(path, registry, screen), IsEmpty())
          << path << " " << screen.Describe();
    }
  }
}

}  // namespace
}  // namespace Game
