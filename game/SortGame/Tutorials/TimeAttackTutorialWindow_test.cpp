/*
 * Runs the tutorial's real installer, window and packaged template in a test app, with doubles for
 * the level flow, the challenges and the clock. The fixture renews the doubles, starts the app and
 * records the signals; a test then starts a level, presses the button or ends the level, and
 * compares the trace. Much of it is about timing, as the fade, the icon's flight and the
 * count-down's bump follow one another before the window closes. Other tests cover quitting, a
 * level end, levels without a tutorial and the direct request from a limited-time challenge.
 */
#include "game/SortGame/Tutorials/TimeAttackTutorialWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/testing/TestNames.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/UiTemplateTypes.h"
#include "framework/Scripts/Context/testing/TestApp.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/Shared/Ui/UiInstaller.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/testing/LayoutCheck.h"
#include "framework/Shared/Ui/testing/PackagedFiles.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TutorialsSystem/testing/HomeTutorialsApp.h"
#include "game/Shared/TutorialsSystem/testing/TutorialScreen.h"
#include "game/Shared/Views/ShellViewTypes.h"
#include "game/Shared/Views/TemplateParts.h"
#include "game/Shared/Views/Windows/ShellWindows.h"
#include "game/Shared/testing/ShellDoubles.h"
#include "game/Shared/testing/TestLevelParts.h"
#include "game/SortGame/Tutorials/TimeAttackTutorialInstaller.h"
#include "game/SortGame/Tutorials/TimeAttackTutorialSignals.h"
#include "game/SortGame/Tutorials/TimeAttackTutorialTemplateTypes.h"
#include "game/SortGame/Tutorials/TimeAttackTutorials.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Corvath::Core::Modules::AutoInstalledModuleAttribute;

// The fade of the window's content and the icon's flight, as the template sets them.
constexpr double FadeSeconds = 0.3;
// The flight starts when the fade is over, so together they take 0.9 seconds.
constexpr double FlightSeconds = 0.6;

class TestClock final : public ILimitedTimeSystem {
 public:
  float TimeLeft() const override { return timeLeft; }
  // Public so that a test can set it, but before the level starts: the window reads the time once,
  // when it fills its view.
  float timeLeft = 95;
};

// The services around the tutorial; the installer below hands them to the container.
struct Doubles {
  std::shared_ptr<MordaneConfigs> configs = std::make_shared<MordaneConfigs>();
  std::shared_ptr<testing::TestLevelProvider> levels = std::make_shared<testing::TestLevelProvider>();
  std::shared_ptr<testing::TestChallenges> challenges = std::make_shared<testing::TestChallenges>();
  std::shared_ptr<TestClock> clock = std::make_shared<TestClock>();
  std::shared_ptr<testing::TestApplicationEvents> applicationEvents = std::make_shared<testing::TestApplicationEvents>();
};

// The installers are named to the app by type and get no arguments, so the doubles live in one
// place that both the fixture and the installer can reach.
Doubles& TheDoubles() {
  static Doubles doubles;
  return doubles;
}

// What the challenges feature and the level flow would provide: their signals, the clock, the providers,
// and the time-limit request bound to its handler.
class ChallengesDoublesInstaller final : public Corvath::Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override {
    DeclareSignal<LevelStarted>().OptionalSubscriber();
    DeclareSignal<LevelRestarted>().OptionalSubscriber();
    DeclareSignal<LevelCompleting>().OptionalSubscriber();
    DeclareSignal<LevelFailing>().OptionalSubscriber();
    DeclareSignal<BlockInput>().OptionalSubscriber();
    DeclareSignal<ResumeInput>().OptionalSubscriber();
    DeclareSignal<DisableButtons>().OptionalSubscriber();
    DeclareSignal<EnableButtons>().OptionalSubscriber();
    DeclareSignal<ChallengesTutorialWindowClosed>().OptionalSubscriber();
    // Declared without an optional subscriber because the command bound at the end of this method
    // is its receiver.
    DeclareSignal<TimeAttackTutorialLevelStarted>();
    engine::DiContainer& container = Container();
    const Doubles& doubles = TheDoubles();
    container.Bind<MordaneConfigs>().FromInstance(doubles.configs);
    container.Bind<ILevelProvider>().FromInstance(doubles.levels);
    // One double stands behind both interfaces, so the current challenge and the time-attack level
    // come from the same object.
    container.Bind<IChallengesLevelProvider, ITimeAttackLevelProvider>().FromInstance(doubles.challenges);
    container.Bind<ILimitedTimeSystem>().FromInstance(doubles.clock);
    container.Bind<Corvath::Utils::IApplicationEventsTracker>().FromInstance(doubles.applicationEvents);
    BindSignalToCommand<TimeAttackTutorialLevelStarted>().To<ShowTimeAttackTutorialWindowCommand>();
  }
  std::string Name() const override { return "Test.ChallengesDoubles"; }
};

// A count-down window: a panel at the top with the timer icon, bumping by a quarter.
constexpr const char* CountdownTemplate = R"({
  "name": "LimitedTimeView", "transform": {"type": "RectTransform", "stretch": true},
  "components": [{"type": "LimitedTimeView", "TimerIcon": "Panel/Icon", "TimerPanelBump": "Panel"}],
  "children": [{
    "name": "Panel",
    "transform": {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                  "sizeDelta": [380, 140], "anchoredPosition": [0, -230]},
    "components": [{"type": "Image", "sprite": "panel", "imageType": "Sliced", "color": "#FFFFFF"},
                   {"type": "BumpAnimation", "scaleCoefficient": 1.25, "duration": 0.2}],
    "children": [
      {"name": "Icon", "transform": {"type": "RectTransform", "sizeDelta": [100, 100], "anchoredPosition": [-120, 0]},
       "components": [{"type": "Image", "sprite": "tutorial_timer", "raycastTarget": false}]},
      {"name": "Time", "transform": {"type": "RectTransform", "sizeDelta": [220, 110], "anchoredPosition": [50, 0]},
       "components": [{"type": "Text", "text": "01:35", "fontSize": 72, "fontStyle": "Bold", "color": "#2B2B3A",
                       "alignment": "MiddleCenter", "raycastTarget": false}]}]
  }]
})";

// The count-down belongs to another feature, so the tests register its window themselves, with
// just the two parts the flight uses: the icon it lands on and the panel it bumps.
void RegisterCountdown(engine::ComponentRegistry& registry) {
  Corvath::Ui::UiTemplateTypes::RegisterWindow<LimitedTimeView>(
      registry, "LimitedTimeView", [](LimitedTimeView& view, const nlohmann::json& p, const engine::TemplateContext& c) {
        view.TimerIcon = engine::MakeWeak(TemplateParts::Transform(c, p, "TimerIcon"));
        view.TimerPanelBump = engine::MakeWeak(TemplateParts::Optional<BumpAnimation>(c, p, "TimerPanelBump"));
      });
}

// The tutorial's own template is the packaged one, so its real layout and timings are tested; the
// count-down's comes from the text above.
Corvath::Core::testing::TestApp::ResourceFiles Files() {
  auto files = Corvath::Ui::testing::PackagedFiles({"UI/LocalUiRoot", "UI/UiBackground", "UI/TimeAttackTutorialWindow"});
  files.emplace("UI/LimitedTimeView.json", CountdownTemplate);
  return files;
}

class TimeAttackTutorialTest : public ::testing::Test {
 protected:
  // The screen is declared before the app, so it is set up first and outlives it whatever order is
  // written here.
  explicit TimeAttackTutorialTest(int screenWidth = 1080) : screen_(screenWidth), app_(Files()) {
    // Fresh doubles for each test, so no setting leaks into the next one. This has to come before
    // the app starts, because the installer binds the instances it finds at that moment.
    TheDoubles() = Doubles{};
    Doubles& doubles = TheDoubles();
    doubles.configs->TutorialsConfig.timeAttackTutorialConfig.isFirstLevelTutorialEnabled = true;
    doubles.levels->mode = GameMode::Sort;
    auto& registry = app_.Services().Components;
    RegisterShellWindows(registry);
    RegisterShellViews(registry);
    RegisterCountdown(registry);
    // The numbers put the window system first, the doubles second and the tutorial last, under the
    // same 150 it is registered with.
    app_.Start({AutoInstalledModuleAttribute::Of<Corvath::Ui::UiInstaller>(1),
                AutoInstalledModuleAttribute::Of<ChallengesDoublesInstaller>(2),
                AutoInstalledModuleAttribute::Of<TimeAttackTutorialInstaller>(150)});
    app_.Services().Templates.Instantiate("UI/LocalUiRoot");
    signals_ = app_.Container().Resolve<engine::SignalBus>();
    windows_ = app_.Container().Resolve<Corvath::Ui::UiBuilder>();
    // Tracing begins before the first frame, so signals sent during it are recorded too.
    TraceSignals();
    app_.Engine().Frame();
  }

  Doubles& Services() { return TheDoubles(); }
  void Seconds(double seconds) { app_.Engine().Seconds(seconds); }

  LimitedTimeView& OpenCountdown() {
    LimitedTimeView& view = windows_->CreateWindow<LimitedTimeView>(Corvath::Ui::UiRootType::Local);
    app_.Engine().Frame();
    return view;
  }
  // The level flow starting a level of the time attack (or of a plain challenge), the window's wait done.
  void StartLevel(int timeAttackLevel, bool isTimeAttack = true) {
    // The challenge and its level are set before the signal is fired, because the loader decides
    // on LevelStarted whether to open the window.
    Services().challenges->timeAttackLevel = timeAttackLevel;
    Services().challenges->Start(ChallengeLevelInfo{1, 7, isTimeAttack, GameMode::Sort, ChallengeType::LimitedTime});
    signals_->Fire<LevelStarted>();
    // Outlasts the window's StartDelay of 0.2 seconds, so Begin has run by the time a test looks
    // at the texts or presses the button.
    Seconds(0.5);
  }
  TimeAttackTutorialWindow* Window() const { return windows_->FindWindow<TimeAttackTutorialWindow>(); }
  void Press() {
    // Without a window the press is skipped and the test fails here instead of crashing on a null
    // pointer.
    ASSERT_NE(Window(), nullptr);
    Window()->button->Press();
  }
  bool Shown(const engine::Component& component) const { return component.GetGameObject().ActiveInHierarchy(); }

  const std::vector<std::string>& Trace() const { return trace_; }
  void ClearTrace() { trace_.clear(); }

  testing::PortraitScreen screen_;
  Corvath::Core::testing::TestApp app_;
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<Corvath::Ui::UiBuilder> windows_;

 private:
  template <class TSignal>
  void TraceName(std::string name) {
    // The name is captured by value because the handler outlives this call.
    subscriptions_.push_back(signals_->Subscribe<TSignal>([this, name] { trace_.push_back(name); }));
  }
  void TraceSignals() {
    TraceName<BlockInput>("BlockInput");
    TraceName<ResumeInput>("ResumeInput");
    TraceName<DisableButtons>("DisableButtons");
    TraceName<EnableButtons>("EnableButtons");
    TraceName<ChallengesTutorialWindowClosed>("ChallengesTutorialWindowClosed");
    subscriptions_.push_back(signals_->Subscribe<TimeAttackTutorialStarted>([this](const TimeAttackTutorialStarted& s) {
      trace_.push_back("TimeAttackTutorialStarted{" + std::to_string(s.Level) + "}");
    }));
    subscriptions_.push_back(signals_->Subscribe<TimeAttackTutorialEnded>([this](const TimeAttackTutorialEnded& e) {
      trace_.push_back("TimeAttackTutorialEnded{" + std::to_string(e.Level) + "," + e.Result + "}");
    }));
  }

  std::vector<std::string> trace_;
  // Declared last and so destroyed first, before the trace that the handlers write to and before
  // the app.
  std::vector<engine::Subscription> subscriptions_;
};

// The closing signals in their required order for time-attack level 1: the result first, then
// buttons and input, and last the news that the window has closed.
const std::vector<std::string> ClosingSteps = {"TimeAttackTutorialEnded{1,Completed}", "EnableButtons", "ResumeInput",
                                               "ChallengesTutorialWindowClosed"};

struct TimeCase {
  float timeLeft;
  const char* shown;
};

class TimeLeftShown : public TimeAttackTutorialTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(TimeLeftShown, TheFirstLevelWindowShowsTheCaptionAndTheClocksTimeLeft) {
  Services().clock->timeLeft = GetParam().timeLeft;
  StartLevel(1);
  TimeAttackTutorialWindow* window = Window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->timeText->GetText(), GetParam().shown);
  EXPECT_EQ(window->text->GetText(), window->tutorialText);
  EXPECT_FALSE(window->tutorialText.empty());
  // BlockInput appears twice: once as the window opens and once from Begin after the delay, with
  // the start report and DisableButtons in between.
  EXPECT_THAT(Trace(), ElementsAre("BlockInput", "TimeAttackTutorialStarted{1}", "DisableButtons", "BlockInput"));
}

// Both parts are padded to two digits: 95 seconds are one minute and 35, shown as 01:35, and 600
// are ten full minutes, shown as 10:00.
INSTANTIATE_TEST_SUITE_P(Times, TimeLeftShown, ::testing::Values(TimeCase{95, "01:35"}, TimeCase{600, "10:00"}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.timeLeft)) + "s"; });

class TimeAttackFlight : public TimeAttackTutorialTest, public ::testing::WithParamInterface<int> {
 protected:
  // The screen width has to reach the base constructor, since the app is built for that screen and
  // cannot be given another afterwards.
  TimeAttackFlight() : TimeAttackTutorialTest(GetParam()) {}
};

TEST_P(TimeAttackFlight, APressFadesTheWindowFliesTheIconOntoTheCountdownBumpsItAndClosesOnce) {
  LimitedTimeView& countdown = OpenCountdown();
  StartLevel(1);
  ASSERT_NE(Window(), nullptr);
  // The count-down is hidden while the explanation is open, so the flying icon can later take its
  // place on the screen.
  EXPECT_FALSE(Shown(countdown));
  testing::ShotIfAsked(app_.Engine().GetWorld(), "time_attack_tutorial");
  engine::Image& icon = *Window()->tutorialTimerAnimation->timerIcon.Get();
  // Taken before the press, while the panel has its normal size. During the bump the count-down's
  // own icon is shifted with the panel and would give a false target.
  const engine::Vector3 target = countdown.TimerIcon->Position();

  ClearTrace();
  Press();
  Seconds(0.5);
  testing::ShotIfAsked(app_.Engine().GetWorld(), "time_attack_tutorial_flight");
  Press();  // mid-flight: changes nothing
  // Brings the time since the first press to 1.0 seconds: 0.1 past the 0.9 of fade and flight. Had
  // the second press started the sequence again, the icon would not have landed yet.
  Seconds(FadeSeconds + FlightSeconds - 0.5 + 0.1);
  EXPECT_FLOAT_EQ(icon.GetTransform().Position().x, target.x);
  EXPECT_FLOAT_EQ(icon.GetTransform().Position().y, target.y);
  // The flown icon is transparent by now and the count-down is visible again, so the player sees
  // one timer icon and not two.
  EXPECT_EQ(icon.GetColor().a, 0);
  EXPECT_TRUE(Shown(countdown));
  // A tenth of a second into the bump the panel is on its way to 1.25. The empty trace below shows
  // that the window waits for the bump before it closes.
  EXPECT_GT(countdown.TimerPanelBump->GetTransform().LocalScale().x, 1.05f);
  EXPECT_THAT(Trace(), IsEmpty());
  testing::ShotIfAsked(app_.Engine().GetWorld(), "time_attack_tutorial_landed");

  // The close follows the first press's sequence: the bump's way up and down.
  Seconds(0.4);
  EXPECT_EQ(Trace(), ClosingSteps);
  Seconds(1);
  EXPECT_EQ(Window(), nullptr);
  // One more second adds no signal: the closing steps run once, although the button was pressed
  // twice.
  EXPECT_EQ(Trace(), ClosingSteps);
  // At the peak of 1.25 an icon 120 units left of the panel's centre sits 150 left of it, so the
  // position can be compared only when the scale is back at 1.
  EXPECT_FLOAT_EQ(countdown.TimerPanelBump->GetTransform().LocalScale().x, 1);
  EXPECT_TRUE(Shown(countdown));
  // Read while the count-down was hidden, the target is where its icon shows once the bump is over.
  EXPECT_FLOAT_EQ(countdown.TimerIcon->Position().x, target.x);
  EXPECT_FLOAT_EQ(countdown.TimerIcon->Position().y, target.y);
}

// Two widths give two canvas scales, so a target worked out in the wrong units would miss on at
// least one of them.
INSTANTIATE_TEST_SUITE_P(Screens, TimeAttackFlight, ::testing::Values(1080, 720),
                         engine::testing::PortraitScreenName());

// With no count-down to fly to, the flight takes no time. The closing signals are due right after
// the 0.3 seconds of fade, and the icon must not have moved.
TEST_F(TimeAttackTutorialTest, WithoutACountdownThePressOnlyFadesTheWindowAndClosesIt) {
  StartLevel(1);
  engine::Image& icon = *Window()->tutorialTimerAnimation->timerIcon.Get();
  const engine::Vector3 start = icon.GetTransform().Position();
  ClearTrace();
  Press();
  Seconds(FadeSeconds + 0.1);
  EXPECT_EQ(Trace(), ClosingSteps);
  EXPECT_EQ(icon.GetTransform().Position().x, start.x);
  EXPECT_EQ(icon.GetTransform().Position().y, start.y);
  Seconds(1);
  EXPECT_EQ(Window(), nullptr);
}

TEST_F(TimeAttackTutorialTest, QuittingWithTheWindowOpenReportsUncompletedForTheLevelAndNoOtherEnd) {
  StartLevel(1);
  ClearTrace();
  // The quit reports at once and leaves the window open, so no buttons or input are given back
  // yet.
  Services().applicationEvents->Quit();
  EXPECT_THAT(Trace(), ElementsAre("TimeAttackTutorialEnded{1,Uncompleted}"));
  // The level end then closes the window with the other three closing signals. The result is not
  // sent again, because one end was already reported.
  signals_->Fire<LevelFailing>();
  Seconds(1);
  EXPECT_THAT(Trace(), ElementsAre("TimeAttackTutorialEnded{1,Uncompleted}", "EnableButtons", "ResumeInput",
                                   "ChallengesTutorialWindowClosed"));
}

struct LevelEndCase {
  const char* name;
  bool pressed;
};

class ClosedByTheLevelEnd : public TimeAttackTutorialTest, public ::testing::WithParamInterface<LevelEndCase> {};

// The level end must close the window both when it is untouched and when its sequence is running,
// with the same signals in the same order.
TEST_P(ClosedByTheLevelEnd, TheClosingStepsRunOnceAndTheCountdownComesBack) {
  LimitedTimeView& countdown = OpenCountdown();
  StartLevel(1);
  if (GetParam().pressed) {
    Press();
    // 0.4 seconds after the press the fade is over and the flight has run for about 0.1 of its
    // 0.6.
    Seconds(FadeSeconds + 0.1);
  }
  ClearTrace();
  signals_->Fire<LevelCompleting>();
  // Compared without letting a frame pass: the closing signals go out while LevelCompleting is
  // being handled.
  EXPECT_EQ(Trace(), ClosingSteps);
  // Longer than what is left of the sequence, so an interrupted flight that still tried to close
  // the window would show up as repeated signals.
  Seconds(2);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(Trace(), ClosingSteps);
  // The flight that would have brought the count-down back was cut short or did not start, so the
  // closing itself has to show it.
  EXPECT_TRUE(Shown(countdown));
}

INSTANTIATE_TEST_SUITE_P(Moments, ClosedByTheLevelEnd,
                         ::testing::Values(LevelEndCase{"BeforeThePress", false}, LevelEndCase{"MidFlight", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NoTutorialCase {
  const char* name;
  bool enabled;
  int timeAttackLevel;
  bool isTimeAttack;
};

class NoTutorial : public TimeAttackTutorialTest, public ::testing::WithParamInterface<NoTutorialCase> {};

// An empty trace matters as much as the absent window: input and buttons must stay untouched when
// there is nothing to explain.
TEST_P(NoTutorial, NoWindowOpensAndTheCountdownStaysVisible) {
  // Changes the same config object the container was given, so it still takes effect after the app
  // has started, as long as it precedes the level.
  Services().configs->TutorialsConfig.timeAttackTutorialConfig.isFirstLevelTutorialEnabled = GetParam().enabled;
  LimitedTimeView& countdown = OpenCountdown();
  StartLevel(GetParam().timeAttackLevel, GetParam().isTimeAttack);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(Shown(countdown));
  EXPECT_THAT(Trace(), IsEmpty());
}

// Each case breaks a single condition and keeps the other two: the switch is off, the time attack
// is past its first level, or the challenge is not a time attack.
INSTANTIATE_TEST_SUITE_P(Levels, NoTutorial,
                         ::testing::Values(NoTutorialCase{"SwitchedOff", false, 1, true},
                                           NoTutorialCase{"SecondLevel", true, 2, true},
                                           NoTutorialCase{"PlainChallenge", true, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A limited-time challenge asks for the explanation: the handler opens one window, which reports no
// time-attack signals, and its closing answers the request.
TEST_F(TimeAttackTutorialTest, TheTimeLimitRequestOpensOneWindowWhoseClosingAnswersIt) {
  // The third value marks the challenge as no time attack, which is why the traces below hold
  // neither a start nor an end report.
  Services().challenges->Start(ChallengeLevelInfo{1, 7, false, GameMode::Sort, ChallengeType::LimitedTime});
  signals_->Fire<TimeAttackTutorialLevelStarted>();
  // The second request arrives while the first is still being served and must not open another
  // window.
  signals_->Fire<TimeAttackTutorialLevelStarted>();
  Seconds(0.5);
  ASSERT_EQ(windows_->CurrentWindows().size(), 1u);
  EXPECT_THAT(Trace(), ElementsAre("BlockInput", "DisableButtons", "BlockInput"));
  ClearTrace();
  Press();
  Seconds(FadeSeconds + 0.1);
  // The same closing order as for a time attack, without the result.
  // ChallengesTutorialWindowClosed comes last and tells the asker that it may go on.
  EXPECT_THAT(Trace(), ElementsAre("EnableButtons", "ResumeInput", "ChallengesTutorialWindowClosed"));
}

// Builds the template from a registry alone, with no container or services. The window's Start
// returns early in that case, so the layout is judged as the template sets it.
TEST(TimeAttackTutorialTemplateTest, LaysOutCleanlyOnEveryStandardScreen) {
  engine::ComponentRegistry registry;
  engine::UiTemplateTypes::Register(registry);
  Corvath::Ui::UiTemplateTypes::RegisterFrameworkTypes(registry);
  RegisterShellViews(registry);
  TimeAttackTutorialTemplateTypes::Register(registry);
  for (const auto& screen : Corvath::Ui::testing::StandardLayoutScreens()) {
    // The screen's description is added to a failure, because the loop would otherwise not tell
    // which of the sizes broke the layout.
    EXPECT_THAT(Corvath::Ui::testing::CheckTemplateLayout("UI/TimeAttackTutorialWindow", registry, screen), IsEmpty())
        << screen.Describe();
  }
}

}  // namespace
}  // namespace Game
