/*
 * Drives the shapes tutorials from level signals to the reports they send, checking which window
 * opens, when its hand is visible and what is saved. Each test starts a level through the fixture,
 * moves the clock by hand, then fires input or game signals and compares the collected trace. The
 * doubles are shared with the container, so changing a field in a test changes what the running
 * tutorials see. Traces are compared whole and in order, so an extra signal fails a test just as a
 * missing one does.
 */
#include "game/ShapesGame/Tutorials/ShapesTutorials.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/testing/TestAdDoubles.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/Scripts/Context/BindProvider.h"
#include "framework/Scripts/Context/testing/TestApp.h"
#include "framework/Shared/Ui/UiInstaller.h"
#include "framework/Shared/Ui/testing/PackagedFiles.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/ShapesGame/Level/MordaneLevel.h"
#include "game/ShapesGame/Signals/ShapesSignals.h"
#include "game/ShapesGame/Tutorials/ShapesTutorialInstaller.h"
#include "game/ShapesGame/Tutorials/ShapesTutorialSignals.h"
#include "game/Shared/LevelAreas/LevelAreaParent.h"
#include "game/Shared/TutorialsSystem/TutorialTargets.h"
#include "game/Shared/TutorialsSystem/TutorialTemplateTypes.h"
#include "game/Shared/TutorialsSystem/testing/HomeTutorialsApp.h"
#include "game/Shared/testing/ShellDoubles.h"

namespace Game::Shapes {
namespace {

using ::testing::ElementsAre;

// Starts with a stock of 3 and an enabled button, so a hint can be had unless a test says
// otherwise. The button reference stays empty until the fixture has built the rectangle.
class TestHintTarget final : public IHintTutorialTarget {
 public:
  int HintCount() const override { return count; }
  engine::RectTransform* HintButton() const override { return button.Get(); }
  bool IsHintButtonInteractable() const override { return interactable; }
  int count = 3;
  bool interactable = true;
  engine::WeakRef<engine::RectTransform> button;
};

class TestRoulette final : public IRouletteWindowState {
 public:
  bool IsRouletteWindowOpen() const override { return open; }
  bool open = false;
};

// The shapes tutorials over the window framework and their real loaders, on the manual clock, with doubles
// for the level, input, hints, ads and the roulette. Signals are traced by name.
class ShapesTutorialsTest : public ::testing::Test {
 protected:
  // In seconds. Tests stop half a second short of it, at 2.5, to prove the hand is still absent,
  // and go at least half a second past it to see the hand.
  static constexpr float kWait = 3;

  // The order matters: template types are registered and the configuration and game status set
  // before Bind() starts the loaders, and the bus that the traces subscribe to is only available
  // after Bind().
  ShapesTutorialsTest() {
    app_.Start({Corvath::Core::Modules::AutoInstalledModuleAttribute::Of<Corvath::Ui::UiInstaller>(1)});
    RegisterTutorialTemplateTypes(app_.Services().Components);
    ShapesTutorialInstaller::RegisterTemplateTypes(app_.Services().Components);
    // Both guides are on, the hint hand may show twice, and the idle wait is kWait.
    configs_->TutorialsConfig.shapesTutorialConfig = {{}, true, true, 2, kWait};
    status_->UpdateStatusTo({GameState::LevelStarted});
    Bind();
    Trace<DisableButtons>("DisableButtons");
    Trace<EnableButtons>("EnableButtons");
    // The tutorial signals were already declared in Bind(), so these only subscribe, and they
    // record the payload as well as the name.
    subscriptions_.push_back(signals_->Subscribe<ShapesLevelTutorialStarted>([this](const auto& started) {
      trace_.push_back("Started{" + std::to_string(started.Level) + "}");
    }));
    subscriptions_.push_back(signals_->Subscribe<ShapesLevelTutorialEnded>([this](const auto& ended) {
      trace_.push_back("Ended{" + std::to_string(ended.Level) + "," + ended.Result + "}");
    }));
    subscriptions_.push_back(signals_->Subscribe<HintTutorialSignal>([this](const HintTutorialSignal& hint) {
      trace_.push_back("Hint{" + std::to_string(hint.Level) + "," + std::to_string(static_cast<int>(hint.State)) + "}");
    }));
    engine::GameObject& root = app_.Services().Templates.Instantiate("UI/LocalUiRoot");
    engine::GameObject& button = engine::GameObject::Create("HintButton", &root.GetTransform());
    auto& rect = button.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({150, 150});
    rect.SetPosition({900, 300, 0});
    // The target was bound in Bind() before this button existed. That works because the container
    // holds the same object and HintButton() reads the reference at each call.
    hints_->button = engine::MakeWeak(&rect);
    app_.Engine().Frame();
  }

  void Bind() {
    engine::DiContainer& c = app_.Container();
    signals_ = c.Resolve<engine::SignalBus>();
    // Each entry is a pointer to a different instantiation of the same member template; they share
    // one type, so a single loop can call them all on the bus. Declaring comes before
    // InitializeAll(), so the signals exist by the time the loaders start.
    for (auto declare : {&engine::SignalBus::DeclareSignal<LevelStarted>, &engine::SignalBus::DeclareSignal<LevelRestarted>,
                         &engine::SignalBus::DeclareSignal<LevelStarting>, &engine::SignalBus::DeclareSignal<LevelRestarting>,
                         &engine::SignalBus::DeclareSignal<LevelCompleting>, &engine::SignalBus::DeclareSignal<LevelCompleted>,
                         &engine::SignalBus::DeclareSignal<LevelFailing>, &engine::SignalBus::DeclareSignal<LevelFailed>,
                         &engine::SignalBus::DeclareSignal<PauseGame>, &engine::SignalBus::DeclareSignal<ResumeGame>,
                         &engine::SignalBus::DeclareSignal<TryUseShapesHint>,
                         &engine::SignalBus::DeclareSignal<FigurePartIsPutInHole>,
                         &engine::SignalBus::DeclareSignal<FigurePartDeselectionDone>,
                         &engine::SignalBus::DeclareSignal<ShapesLevelTutorialStarted>,
                         &engine::SignalBus::DeclareSignal<ShapesLevelTutorialEnded>,
                         &engine::SignalBus::DeclareSignal<HintTutorialSignal>}) {
      (signals_.get()->*declare)();
    }
    c.Bind<MordaneConfigs>().FromInstance(configs_);
    c.Bind<ILevelProvider>().FromInstance(levels_);
    Corvath::Core::BindProvider<LevelAreaParent>(c);
    c.Bind<ILevelViewProvider<MordaneLevel>>().To<LevelViewProvider<MordaneLevel>>().AsSingle();
    c.Bind<VelloricGames::Input::IInputProvider>().FromInstance(input_);
    c.Bind<Corvath::Utils::IApplicationEventsTracker>().FromInstance(applicationEvents_);
    c.Bind<IGameStatusProvider>().FromInstance(status_);
    c.Bind<IHintTutorialTarget>().FromInstance(hints_);
    c.Bind<IRouletteWindowState>().FromInstance(roulette_);
    c.Bind<Corvath::Ads::IAdvertiser>().FromInstance(advertiser_);
    c.Bind<FigureSelector>().FromInstance(selector_);
    c.Bind<ShapesTutorialsSaver>().FromInstance(saver_);
    // Binds the real loaders and tutorials after the doubles they depend on. InitializeAll() must
    // stay last, because it sets the loaders going.
    ShapesTutorialInstaller::BindTutorials(c);
    c.InitializeAll();
  }

  // Declares the signal as well as subscribing, so it must not be used for a type that Bind() has
  // already declared.
  template <class T>
  void Trace(std::string name) {
    signals_->DeclareSignal<T>();
    subscriptions_.push_back(signals_->Subscribe<T>([this, name] { trace_.push_back(name); }));
  }
  // The number is set before the signals, since their listeners ask the level provider for it. The
  // closing frame lets work put off to the next frame finish before the test looks for a window.
  void StartLevel(int number) {
    levels_->levelNumber = number;
    signals_->Fire<LevelStarting>();
    signals_->Fire<LevelStarted>();
    app_.Engine().Frame();
  }
  void Seconds(double seconds) { app_.Engine().Seconds(seconds); }
  // Returns null when no window of this type is open, which the tests use to check both opening
  // and closing.
  template <class T>
  T* Window() {
    return app_.Container().Resolve<Corvath::Ui::UiBuilder>()->FindWindow<T>();
  }
  // Reads the hand object's own active flag, not whether its parents are active. The view and the
  // path must exist, as neither is checked.
  bool HandShown(const engine::Component* view, const char* path = "Hand") {
    return view->GetTransform().Find(path)->GetGameObject().ActiveSelf();
  }
  void Drag(VelloricGames::Input::DragEvent& event) {
    event.Invoke(VelloricGames::Input::DragInfo::CreateInitialDrag({500, 1400}));
  }
  // A piece picked up and dropped back: the hint tutorial's wait starts from there.
  void MovePiece() { selector_->OnFigurePlacedInHole().Invoke(); }

  Corvath::Core::testing::TestApp app_{Corvath::Ui::testing::PackagedFiles(
      {"UI/LocalUiRoot", "UI/UiBackground", "UI/FirstShapesLevelTutorialView", "UI/ShapesHintTutorialView"})};
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<MordaneConfigs> configs_ = std::make_shared<MordaneConfigs>();
  std::shared_ptr<Game::testing::TestLevelProvider> levels_ = std::make_shared<Game::testing::TestLevelProvider>();
  std::shared_ptr<VelloricGames::Input::testing::CountingInput> input_ =
      std::make_shared<VelloricGames::Input::testing::CountingInput>();
  std::shared_ptr<Game::testing::TestApplicationEvents> applicationEvents_ =
      std::make_shared<Game::testing::TestApplicationEvents>();
  std::shared_ptr<Game::testing::TestGameStatus> status_ = std::make_shared<Game::testing::TestGameStatus>();
  std::shared_ptr<TestHintTarget> hints_ = std::make_shared<TestHintTarget>();
  std::shared_ptr<TestRoulette> roulette_ = std::make_shared<TestRoulette>();
  std::shared_ptr<Corvath::Ads::testing::TestAdvertiser> advertiser_ =
      std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
  std::shared_ptr<FigureSelector> selector_ = std::make_shared<FigureSelector>();
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> saves_ =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  // Built from saves_, so it has to be declared after it: members are initialised in declaration
  // order.
  std::shared_ptr<ShapesTutorialsSaver> saver_ =
      std::make_shared<ShapesTutorialsSaver>(Corvath::Saves::testing::DetachedServices(saves_));
  std::vector<std::string> trace_;
  // Declared after trace_ so that it is destroyed first; the callbacks write to trace_ and must be
  // gone before it is.
  std::vector<engine::Subscription> subscriptions_;
};

TEST_F(ShapesTutorialsTest, TheLevelOneHandHidesWhileAPieceIsHeldAndEndsWithAPlacement) {
  StartLevel(1);
  auto* view = Window<FirstShapesLevelTutorialView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Window<ShapesHintTutorialView>(), nullptr);
  Seconds(0.3);
  // Covers everything since the level began, including what StartLevel() caused, so the second
  // DisableButtons is expected and not a leftover.
  EXPECT_THAT(trace_, ElementsAre("DisableButtons", "Started{1}", "DisableButtons"));
  EXPECT_TRUE(HandShown(view));

  Drag(input_->OnDragStart());
  EXPECT_FALSE(HandShown(view));
  Drag(input_->OnDragEnd());
  // The hand comes back after a pause, not on release: it is still hidden 0.4 seconds after the
  // drag ends and visible by 0.6.
  Seconds(0.4);
  EXPECT_FALSE(HandShown(view));
  Seconds(0.2);
  EXPECT_TRUE(HandShown(view));

  trace_.clear();
  signals_->Fire(FigurePartIsPutInHole{});
  // The second placement arrives after the tutorial has ended and must not report another end.
  signals_->Fire(FigurePartIsPutInHole{});
  EXPECT_THAT(trace_, ElementsAre("EnableButtons", "Ended{1,Completed}"));
  EXPECT_TRUE(view->IsCompleted());
  EXPECT_EQ(Window<FirstShapesLevelTutorialView>(), nullptr);
  // A drop after the end brings no hand back.
  Seconds(2);
  // Quitting would report "Uncompleted" for a running tutorial, as the next test shows; here the
  // trace must stay as it was.
  applicationEvents_->Quit();
  EXPECT_THAT(trace_, ElementsAre("EnableButtons", "Ended{1,Completed}"));
}

TEST_F(ShapesTutorialsTest, QuittingDuringTheLevelOneHandEndsItUncompleted) {
  StartLevel(1);
  // Drops the opening signals, leaving only what quitting sends. The exact match also means that
  // no EnableButtons is sent on this path.
  trace_.clear();
  applicationEvents_->Quit();
  EXPECT_THAT(trace_, ElementsAre("Ended{1,Uncompleted}"));
}

TEST_F(ShapesTutorialsTest, SwitchedOffOrOnAnotherLevelTheLevelOneHandNeverOpens) {
  configs_->TutorialsConfig.shapesTutorialConfig.isFirstLevelTutorialEnabled = false;
  StartLevel(1);
  Seconds(1);
  EXPECT_EQ(Window<FirstShapesLevelTutorialView>(), nullptr);
  EXPECT_TRUE(trace_.empty());
  // Switched on again so that in the second half only the level number can keep the window closed.
  configs_->TutorialsConfig.shapesTutorialConfig.isFirstLevelTutorialEnabled = true;
  StartLevel(2);
  EXPECT_EQ(Window<FirstShapesLevelTutorialView>(), nullptr);
}

TEST_F(ShapesTutorialsTest, TheHintHandTapsTheButtonAfterTheIdleWaitAndItsCountIsSavedAtOnce) {
  StartLevel(2);
  auto* view = Window<ShapesHintTutorialView>();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(HandShown(view));
  MovePiece();
  Seconds(kWait - 0.5);
  EXPECT_FALSE(view->IsHintShown());
  // A move starts the wait over.
  MovePiece();
  // Five seconds have passed since the first move but only 2.5 since the second, so a wait that
  // was not restarted would have shown the hand by now.
  Seconds(kWait - 0.5);
  EXPECT_FALSE(view->IsHintShown());
  // Taken just before the hand appears, so the later comparison counts only the request made by
  // showing it.
  const int saves = saves_->requests;
  Seconds(1);
  ASSERT_TRUE(view->IsHintShown());
  EXPECT_TRUE(HandShown(view));
  EXPECT_EQ(saver_->LastSave().HintTutorialCounter, 1);
  EXPECT_EQ(saves_->requests, saves + 1);
  const engine::Vector3 button = TutorialTargets::CentreOf(*hints_->button.Get());
  // Only the horizontal position is compared, with half a unit of tolerance.
  EXPECT_NEAR(view->GetTransform().Find("Hand")->Position().x, button.x, 0.5);

  // A free hint is in stock and there is no ad result, which is reported as state 0; the press
  // also closes the window.
  signals_->Fire(TryUseShapesHint{true, std::nullopt});
  EXPECT_THAT(trace_, ElementsAre("Hint{2,0}"));
  EXPECT_EQ(Window<ShapesHintTutorialView>(), nullptr);
}

// With a limit of 2, level 2 raises the count to 1, level 3 leaves it there, level 4 raises it to
// 2, and level 5 finds the limit reached and opens no window.
TEST_F(ShapesTutorialsTest, TheHintHandShowsOnAtMostTwoLevelsOverThePlayersLife) {
  for (int level = 2; level <= 5; ++level) {
    StartLevel(level);
    ShapesHintTutorialView* view = Window<ShapesHintTutorialView>();
    if (level == 3) {
      // Won before the wait ran out: the hand never showed, so the level does not count.
      MovePiece();
      signals_->Fire<LevelCompleting>();
      // Runs a second past the wait, so a timer that outlived the win would show the hand and
      // raise the count.
      Seconds(kWait + 1);
      continue;
    }
    if (saver_->LastSave().HintTutorialCounter == 2) {
      EXPECT_EQ(view, nullptr) << "level " << level;
      continue;
    }
    ASSERT_NE(view, nullptr) << "level " << level;
    MovePiece();
    Seconds(kWait + 0.5);
    EXPECT_TRUE(view->IsHintShown()) << "level " << level;
    // Takes the hand away without a press of the hint button, which is traced as state 3.
    signals_->Fire<PauseGame>();
  }
  // Level 3 is missing because a hand that never showed has nothing to report.
  EXPECT_THAT(trace_, ElementsAre("Hint{2,3}", "Hint{4,3}"));
  EXPECT_EQ(saver_->LastSave().HintTutorialCounter, 2);
}

TEST_F(ShapesTutorialsTest, HowTheButtonWasPaidIsReported) {
  struct Case {
    TryUseShapesHint use;
    HintUsedState state;
  };
  // The optional tells three situations apart: an ad watched to the end, an ad not completed, and
  // no ad result at all. Without free hints, that last one counts as no use.
  for (const Case& c : {Case{{true, std::nullopt}, HintUsedState::Used}, Case{{false, true}, HintUsedState::AdCompleted},
                        Case{{false, false}, HintUsedState::AdUncompleted},
                        Case{{false, std::nullopt}, HintUsedState::No}}) {
    EXPECT_EQ(HintUsedStateOf(c.use.HasFreeHints, c.use.UsedAdSuccessfully), c.state);
  }
  StartLevel(2);
  MovePiece();
  Seconds(kWait + 0.5);
  // Sends one of the cases through the real window: an uncompleted ad arrives in the trace as
  // state 2.
  signals_->Fire(TryUseShapesHint{false, false});
  EXPECT_THAT(trace_, ElementsAre("Hint{2,2}"));
}

TEST_F(ShapesTutorialsTest, WithoutAHintToHaveNoWaitIsLeftPending) {
  StartLevel(2);
  auto* view = Window<ShapesHintTutorialView>();
  ASSERT_NE(view, nullptr);
  struct Case {
    const char* name;
    int count;
    bool adReady;
    bool interactable;
    bool waits;
  };
  // The second case has both stock and an ad, so only the disabled button can stop the wait. The
  // third comes last and leaves a wait pending for the steps after the loop.
  for (const Case& c : {Case{"no stock, no ad", 0, false, true, false}, Case{"button off", 3, true, false, false},
                        Case{"no stock, an ad ready", 0, true, true, true}}) {
    SCOPED_TRACE(c.name);
    hints_->count = c.count;
    advertiser_->rewardedReady = c.adReady;
    hints_->interactable = c.interactable;
    MovePiece();
    signals_->Fire<FigurePartDeselectionDone>();
    EXPECT_EQ(view->IsWaiting(), c.waits);
  }
  hints_->count = 0;
  advertiser_->rewardedReady = false;
  // The wait left by the last case must be dropped once neither stock nor ad remains. Two full
  // waits then pass, so a surviving timer would be noticed.
  signals_->Fire<FigurePartDeselectionDone>();
  Seconds(kWait * 2);
  EXPECT_FALSE(view->IsHintShown());
}

TEST_F(ShapesTutorialsTest, AnOpenRouletteWindowDelaysTheHand) {
  StartLevel(2);
  auto* view = Window<ShapesHintTutorialView>();
  ASSERT_NE(view, nullptr);
  roulette_->open = true;
  MovePiece();
  // Lasts 6.5 seconds, more than two full waits, and a wait must still be pending at the end: an
  // open roulette postpones the hand and does not cancel it.
  Seconds(kWait * 2 + 0.5);
  EXPECT_FALSE(view->IsHintShown());
  EXPECT_TRUE(view->IsWaiting());
  roulette_->open = false;
  // No new move is made, so the hand has to come from the wait that was already running.
  Seconds(kWait);
  EXPECT_TRUE(view->IsHintShown());
}

}  // namespace
}  // namespace Game::Shapes
