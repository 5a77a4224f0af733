// The level loop in a headless run of the game, in process, with a test mode: its level root reports its
// creation when the level starts and wins or runs out of moves when the test says so. The trace records a
// signal after the sequences bound to it have run up to their first wait.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ads/Advertiser/AdSignals.h"
#include "ads/Advertiser/IAdDisabler.h"
#include "ads/Advertiser/IAdvertiser.h"
#include "app/GameHost.h"
#include "app/testing/GameRunSteps.h"
#include "app/testing/SavedProgress.h"
#include "app/testing/TestMode.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/testing/LogCapture.h"
#include "engine/io/Files.h"
#include "engine/io/testing/TempDir.h"
#include "engine/objects/World.h"
#include "engine/ui/Text.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Scripts/Context/AppContext.h"
#include "framework/Shared/Ui/InfoPopUp.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Wallet/IWallet.h"
#include "framework/Shared/Wallet/Transaction.h"
#include "framework/sound/GameSounds.h"
#include "framework/saves/SaveWorker.h"
#include "framework/sound/SoundsView.h"
#include "game/ShapesGame/Signals/ShapesSignals.h"
#include "game/Shared/Currencies/Coin.h"
#include "game/Shared/Currencies/CoinsReward.h"
#include "game/Shared/IGameStatusProvider.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/Shared/LevelFlow/ModeLevelParts.h"
#include "game/Shared/LevelFlow/UnplayableLevelReturn.h"
#include "game/Shared/LevelProvider.h"
#include "game/Shared/NoAds/NoAdsOfferProvider.h"
#include "game/Shared/RateUs/MordaneRateUsProvider.h"
#include "game/Shared/RateUs/MordaneRateUsWindow.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Sounds/MordaneGameSounds.h"
#include "game/Shared/Systems/ModeChecker.h"
#include "game/Shared/Systems/SkipLevelSystem.h"
#include "game/Shared/TutorialsSystem/TutorialView.h"
#include "game/Shared/Views/Carousel/ScreensCarousel.h"
#include "game/Shared/Views/Effects/ScreenFaders.h"
#include "game/Shared/Views/LevelScreen/LevelProgressWindow.h"
#include "game/Shared/Views/Windows/HomeWindow.h"
#include "game/Shared/Views/Windows/ShellWindows.h"
#include "game/SortGame/SortSignals.h"

namespace app {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Same number as "LevelEndDelay" in LevelSettings(). The win test measures the wait against this
// constant, so the two have to change together.
constexpr float EndDelay = 0.15f;

using testing::AreaWithTestLevel;
using testing::TestLevel;
using testing::TestModeParts;

// The fixture is built to be derived from. Its virtual methods swap single overlay files, and a
// derived SetUp writes its own files before calling this one, because this one builds the host. A
// derived TearDown works the other way round: it drops its service pointers first and calls this
// one last.
class LevelLoopRun : public ::testing::Test {
 protected:
  // The order matters: the overlay files come first, then the host that is pointed at them, then
  // the test level's component type, and after that the first scene. MainArea() and
  // LevelSettings() are called here and not in a constructor, where an override in a derived
  // fixture would not be reached.
  void SetUp() override {
    // Level 1 is taken from the tutorial area and level 2 from the main area, as the load messages
    // in the win test show. Both files therefore need a playable test level, and replacing just
    // the main one breaks level 2 while level 1 still plays.
    overlay_.Write("Levels/Generated/Mordane/MordaneArea_Tutorial.json", AreaWithTestLevel("MordaneArea_Tutorial"));
    overlay_.Write("Levels/Generated/Mordane/MordaneArea_Main.json", MainArea());
    overlay_.Write("Configs/levels_settings.json", LevelSettings());
    // The shapes level tutorials would switch the level's buttons off on the stand-in level.
    overlay_.Write("Configs/tutorials_config.json",
                   R"({"homePageTutorialConfig": {"isGameStartTutorialEnabled": true, "isHomePageTutorialEnabled": true}})");
    Options options = testing::RunOptions(data_.Path(), overlay_.Path());
    host_ = std::make_unique<GameHost>(options);
    Corvath::Ui::UiTemplateTypes::RegisterInjected<TestLevel>(host_->Components(), "TestLevel");
    host_->Engine().Scenes().LoadScene("Splash");
    // Polled from the first frame on, when there may be no application context yet; Home() answers
    // null for that case. Home also has to be active, because the window can be found while it is
    // hidden.
    RunUntil([this] { return Home() != nullptr && Home()->GetGameObject().ActiveSelf(); });
    // Recording begins once home is up, so signals of the start-up do not get into the trace.
    Record();
  }

  virtual std::string MainArea() const { return AreaWithTestLevel("MordaneArea_Main"); }
  // The zero and near-zero delays keep the runs short. The end delay stays long enough to be
  // measured in frames, so the win test can tell a kept delay from a skipped one.
  virtual std::string LevelSettings() const {
    return R"({"LevelLoadingDelay": 0, "LevelEndDelay": 0.15, "LevelFailDelay": 0, "LevelCompleteDelay": 0.05})";
  }

  // The services go before the run that made them; the waits under way (fades, delays) end first.
  void TearDown() override {
    // 0.6 game seconds of frames. The multiplication comes first because 6 / 10 alone is 0 in
    // integers; at 60 frames a second, for example, this gives 360 / 10 = 36 frames.
    RunFrames(testing::kTestFps * 6 / 10);
    // The callbacks capture this fixture and read status_ and levels_, so they are dropped before
    // those pointers are reset.
    subscriptions_.clear();
    view_.reset();
    status_.reset();
    levels_.reset();
    host_.reset();
  }

  // Dereferences the current context without a check, so it and the helpers built on it need a
  // running game. Home() makes the check itself because SetUp polls it earlier than that.
  engine::DiContainer& Container() { return Corvath::Core::AppContext::Current()->Container(); }
  engine::SignalBus& Signals() { return *Container().Resolve<engine::SignalBus>(); }
  Corvath::Ui::UiBuilder& Windows() { return *Container().Resolve<Corvath::Ui::UiBuilder>(); }
  Game::HomeWindow* Home() {
    return Corvath::Core::AppContext::Current() ? Windows().FindWindow<Game::HomeWindow>() : nullptr;
  }
  // Null before Record() has made the view provider, after TearDown has released it, and while the
  // provider has no level. Tests wait for a non-null answer before they call Win() or
  // RunOutOfMoves().
  TestLevel* Level() { return view_ ? view_->Level() : nullptr; }

  // Read from the engine's clock, which moves with the frames, so measured delays do not depend on
  // how fast the machine runs the test.
  double GameSeconds() const { return host_->Engine().Clock().RealtimeSeconds(); }
  // Frames of the fixed clock until `done` holds (at most five game seconds).
  void RunUntil(const std::function<bool()>& done) { testing::RunUntil(*host_, done); }
  // A few frames, for what must not happen.
  void RunFrames(int count) { testing::RunFrames(*host_, count); }

  template <class T>
  void Trace(std::string name) {
    // The name is captured by value because the callback lives in subscriptions_ long after this
    // call has returned. A test can call Trace for one more signal, and its entries then appear in
    // the same list in the order they happen.
    subscriptions_.push_back(Signals().Subscribe<T>([this, name] { trace_.push_back(name); }));
  }
  // The test mode's parts, and a trace of the loop's signals and of the game status.
  void Record() {
    view_ = Container().Instantiate<Game::LevelViewProvider<TestLevel>>();
    // Registers the test's level parts for the Mordane mode. This has to be done before a test
    // fires SwitchToMordane, since Level() looks at the view provider handed over here.
    Container().Resolve<Game::ModeLevelParts>()->Register(Game::GameMode::Mordane,
                                                          std::make_shared<TestModeParts>(view_));
    status_ = Container().Resolve<Game::IGameStatusProvider>();
    levels_ = Container().Resolve<Game::LevelProvider>();
    // The status is read at the moment of the signal and written as its number. In the expected
    // traces 4 is LevelStarted, 16 is LevelCompleted and 256 is ReviveOffered, so renumbering
    // GameState changes those lists.
    subscriptions_.push_back(Signals().Subscribe<Game::GameStatusChanged>(
        [this] { trace_.push_back("status " + std::to_string(static_cast<int>(status_->CurrentStatus()->State))); }));
    // Counted at the end of a frame, so two signals noted earlier in one frame get the same number
    // and a difference of 1 means the following frame.
    host_->Engine().AddFrameHook(engine::FramePhase::EndOfFrame, [this] { ++frame_; });
    subscriptions_.push_back(Signals().Subscribe<Game::PrepareLevel>([this] { preparedAt_ = frame_; }));
    subscriptions_.push_back(Signals().Subscribe<Game::LevelReadyToStart>([this] { readyAt_ = frame_; }));
    Trace<Game::LevelStarting>("LevelStarting");
    Trace<Game::LevelStarted>("LevelStarted");
    Trace<Game::LevelCreated>("LevelCreated");
    Trace<Game::LevelEnded>("LevelEnded");
    Trace<Game::LevelCompleted>("LevelCompleted");
    Trace<Game::LevelRestarted>("LevelRestarted");
    Trace<Game::DisableButtons>("DisableButtons");
    Trace<Game::BlockInput>("BlockInput");
    Trace<Game::LevelCompletedWindowOpening>("LevelCompletedWindowOpening");
    Trace<Game::Flow::SwitchOffSaves>("SwitchOffSaves");
    Trace<Game::Flow::SwitchOnSaves>("SwitchOnSaves");
    Trace<Game::Flow::HomeOpened>("HomeOpened");
  }

  // Enters the shapes mode and runs until its level root reported its creation.
  void PlayFirstLevel() {
    Signals().Fire<Game::Flow::SwitchToMordane>();
    RunUntil([this] { return Level() != nullptr; });
    // Drops the entries of entering the mode, so a test's expected list begins with its own first
    // action.
    trace_.clear();
  }
  template <class T>
  bool IsOpen() {
    // Asks whether such a window exists, not whether it is active. That does not suit the home
    // window, which is still found while hidden; tests check its ActiveSelf() instead.
    return Windows().FindWindow<T>() != nullptr;
  }
  Game::GameState Status() { return status_->CurrentStatus()->State; }
  // The labels of the open short messages.
  std::vector<std::string> PopUpTexts() {
    std::vector<std::string> texts;
    for (Corvath::Ui::Window* window : Windows().CurrentWindows()) {
      // CurrentWindows() mixes window types, so the cast picks out the short messages. Each can
      // hold several labels, and all of them are collected.
      if (dynamic_cast<Corvath::Ui::InfoPopUp*>(window) == nullptr) continue;
      for (engine::Text* label : window->GetGameObject().GetComponentsInChildren<engine::Text>()) {
        texts.push_back(label->GetText());
      }
    }
    return texts;
  }

  engine::testing::TempDir data_;
  engine::testing::TempDir overlay_;
  // Declared after the two folders, so that it is destroyed before them even if TearDown did not
  // get to reset it; the run's files live in those folders.
  std::unique_ptr<GameHost> host_;
  std::shared_ptr<Game::LevelViewProvider<TestLevel>> view_;
  std::shared_ptr<Game::IGameStatusProvider> status_;
  std::shared_ptr<Game::LevelProvider> levels_;
  std::vector<engine::Subscription> subscriptions_;
  std::vector<std::string> trace_;
  int frame_ = 0;
  // -1 means that the signal has not been seen. Each new signal overwrites the number, so a test
  // has to read both before another level is prepared.
  int preparedAt_ = -1;
  int readyAt_ = -1;
};

// Follows one win through both halves of the loop. The win itself opens the window and raises the
// level number; the LevelCompleted signal, which stands for Continue, then loads the level that
// the number already names.
TEST_F(LevelLoopRun, AWinOpensTheLevelEndWindowAfterTheEndDelayAndContinueLoadsTheNextLevel) {
  engine::testing::LogCapture log(engine::LogLevel::Info);
  Signals().Fire<Game::Flow::SwitchToMordane>();
  EXPECT_FALSE(Home()->GetGameObject().ActiveSelf());  // hidden in the firing call
  RunUntil([this] { return Level() != nullptr; });
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("Loading level 1 with id: Mordane_0001, area: MordaneArea_Tutorial")));
  EXPECT_THAT(trace_, ElementsAre("LevelStarting", "status 4", "LevelStarted", "SwitchOnSaves", "LevelCreated"));
  trace_.clear();

  // Read before the win in the same frame, so the difference below covers the whole wait up to the
  // window.
  const double won = GameSeconds();
  Level()->Win();
  RunUntil([this] { return IsOpen<Game::LevelCompletedWindow>(); });
  EXPECT_GE(GameSeconds() - won, EndDelay);
  EXPECT_THAT(trace_, ElementsAre("LevelCompletedWindowOpening", "status 128", "LevelEnded", "status 16"));
  // The number is already 2 while the window is open. After Continue it is still 2, which shows
  // that Continue does not count the level a second time.
  EXPECT_EQ(levels_->CurrentLevelNumber(), 2);

  // The window's Continue.
  trace_.clear();
  // Kept just for comparison. Level() may still answer the finished level for some frames, so
  // non-null alone would not prove that the next one has arrived.
  TestLevel* first = Level();
  Signals().Fire<Game::LevelCompleted>();
  RunUntil([this, first] { return Level() != nullptr && Level() != first; });
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("Loading level 2 with id: Mordane_0002, area: MordaneArea_Main")));
  // The window's first frame blocks input while the next level loads.
  EXPECT_THAT(trace_, ElementsAre("LevelStarting", "LevelCompleted", "BlockInput", "status 4", "LevelStarted",
                                  "SwitchOnSaves", "LevelCreated"));
  EXPECT_EQ(levels_->CurrentLevelNumber(), 2);
  EXPECT_EQ(levels_->Serialize().MordaneLevel, 2);
}

TEST_F(LevelLoopRun, AZeroLoadingDelayWaitsOneFrameAndTheSortSwitchLoadsItsLevel) {
  Signals().Fire<Game::Flow::SwitchToMordane>();
  RunUntil([this] { return readyAt_ >= 0; });
  // With "LevelLoadingDelay" at 0 the start still gives up one frame: if PrepareLevel is seen in
  // frame 40, LevelReadyToStart is seen in frame 41, not in 40.
  EXPECT_EQ(readyAt_ - preparedAt_, 1);

  Signals().Fire<Game::SwitchingToHome>();
  RunUntil([this] { return Home()->GetGameObject().ActiveSelf(); });
  engine::testing::LogCapture log(engine::LogLevel::Info);
  trace_.clear();
  Signals().Fire<Game::Flow::SwitchToSort>();
  EXPECT_FALSE(Home()->GetGameObject().ActiveSelf());
  RunUntil([this] { return std::find(trace_.begin(), trace_.end(), "LevelStarted") != trace_.end(); });
  // The sort level is built while the start's sequence places it, so its creation (traced as soon as it is
  // fired, inside LevelStarting's handling) comes before the level starts.
  EXPECT_THAT(trace_, ElementsAre("SwitchOnSaves", "LevelCreated", "LevelStarting", "status 4", "LevelStarted"));
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("Loading level 1 with id: Sort_0001, area: SortArea_Tutorial")));
}

// Both endings are fired with no frame between them, so two end sequences are under way at once.
// The trace shows the opening signal twice, but one LevelEnded and one step of the level number.
TEST_F(LevelLoopRun, ASkipTogetherWithAWinPaysAndMovesOnce) {
  PlayFirstLevel();
  Trace<Game::Shapes::HideHintCubes>("HideHintCubes");
  engine::testing::LogCapture warnings(engine::LogLevel::Warning);
  Signals().Fire<Game::SkipLevel>();
  Level()->Win();
  RunUntil([this] { return IsOpen<Game::LevelCompletedWindow>() && Status() == Game::GameState::LevelCompleted; });
  // The extra frames give a second ending time to show itself; without them the test could pass
  // before a late duplicate arrived.
  RunFrames(20);
  // A skip takes a shown hint outline away, as a win does.
  EXPECT_THAT(trace_, ElementsAre("DisableButtons", "BlockInput", "HideHintCubes", "LevelCompletedWindowOpening",
                                  "LevelCompletedWindowOpening", "status 128", "LevelEnded", "status 16", "BlockInput"));
  EXPECT_EQ(levels_->CurrentLevelNumber(), 2);
  EXPECT_THAT(warnings.Lines(), Contains(HasSubstr("Some of level completed or gift box window exists.")));
}

TEST_F(LevelLoopRun, ARestartEndsTheAttemptAndStartsItAgain) {
  PlayFirstLevel();
  Signals().Fire<Game::LevelRestarting>();
  // Three is the length of the list expected below. If fewer arrive, the wait runs into its limit
  // and the comparison fails with what was traced.
  RunUntil([this] { return trace_.size() >= 3; });
  EXPECT_THAT(trace_, ElementsAre("LevelEnded", "status 4", "LevelRestarted"));
  EXPECT_EQ(levels_->CurrentLevelNumber(), 1);
}

// The first checks follow RunOutOfMoves() with no frame run, so the window and the status have to
// be in place when that call returns.
TEST_F(LevelLoopRun, ARanOutLevelOffersARevive) {
  PlayFirstLevel();
  Level()->RunOutOfMoves();
  EXPECT_TRUE(IsOpen<Game::LevelFailedWindow>());
  EXPECT_EQ(Status(), Game::GameState::ReviveOffered);

  // A second offer is stopped by the guard; using the revive plays on.
  Level()->RunOutOfMoves();
  Signals().Fire<Game::ReviveUsed>();
  // Two offers and one revive leave two entries: 256 from the first offer and 4 from the revive.
  // An offer that got past the guard would have added another.
  EXPECT_THAT(trace_, ElementsAre("status 256", "status 4"));

  // Losing once more: the status stays at the offer.
  Level()->RunOutOfMoves();
  Signals().Fire<Game::LevelFailing>();
  RunFrames(10);
  EXPECT_EQ(Status(), Game::GameState::ReviveOffered);
  EXPECT_EQ(levels_->CurrentLevelNumber(), 1);
}

TEST_F(LevelLoopRun, ADeclinedReviveSkipsTheLevel) {
  PlayFirstLevel();
  // Fired directly, this ends the attempt with status 32 and moves the number from 1 to 2. Running
  // out of moves, as in the test above, leaves the status at the offer and the number at 1.
  Signals().Fire<Game::ReviveOffered>();
  RunUntil([this] { return IsOpen<Game::LevelFailedWindow>(); });
  EXPECT_THAT(trace_, ElementsAre("LevelEnded", "status 32"));
  EXPECT_EQ(levels_->CurrentLevelNumber(), 2);
}

TEST_F(LevelLoopRun, MovingToALevelStartsItAndGoingHomeShowsTheHomeWindow) {
  PlayFirstLevel();
  Trace<Game::ResetSortLevelModel>("ResetSortLevelModel");
  // The target is stored first because the signal is fired without a level number; whoever handles
  // it has to find the 5 in the level provider.
  levels_->MoveTo(5);
  Signals().Fire<Game::MoveToLevel>();
  RunUntil([this] { return trace_.size() >= 7; });
  // The jump starts the state history of the sort mode over before the level starts.
  EXPECT_THAT(trace_, ElementsAre("SwitchOffSaves", "ResetSortLevelModel", "LevelStarting", "status 4", "LevelStarted",
                                  "SwitchOnSaves", "LevelCreated"));

  trace_.clear();
  Signals().Fire<Game::SwitchingToHomeInitial>();
  RunUntil([this] { return Home()->GetGameObject().ActiveSelf(); });
  EXPECT_THAT(trace_, ElementsAre("HomeOpened", "DisableButtons"));
}

// The way home and back: the switch darkens the screen and the level lifts it; home shows its home page
// again and lifts it too; the mode buttons work again.
TEST_F(LevelLoopRun, TheHomeFaderLiftsOnTheLevelAndAtHomeWhichShowsItsHomePageAndWorksAgain) {
  engine::GameObject* faderObject = engine::World::Current().Find("FromHomeWindowFader");
  ASSERT_NE(faderObject, nullptr);
  // This reference is used up to the end of the test, so the fader object has to live through the
  // switches to the level, to home and back.
  const auto& fader = *faderObject->GetComponent<Game::FromHomeWindowFader>();
  auto& carousel = *Home()->GetGameObject().GetComponentInChildren<Game::ScreensCarousel>();
  // The gallery page, loaded with home, announces itself 0.1 s later and that lifts the fader too: let it pass.
  RunFrames(testing::kTestFps / 2);
  Home()->FadeIn();
  Home()->SwitchToMordane();
  // Waiting for the dark phase comes first. The fader may be at 0 before the switch takes effect,
  // and the later wait for 0 would then be met without any fade having happened.
  RunUntil([&] { return fader.Alpha() > 0.5f; });
  RunUntil([this] { return Level() != nullptr; });
  RunUntil([&] { return fader.Alpha() == 0; });
  auto* progress = Windows().FindWindow<Game::LevelProgressWindow>();
  ASSERT_NE(progress, nullptr);
  const auto* label = progress->GetGameObject().GetComponentInChildren<engine::Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetText(), "Level 1");

  // Leaves the main page on purpose. Otherwise the check for the Main page after the return would
  // hold even if going home changed nothing.
  carousel.SwitchToScreen(0);
  Signals().Fire<Game::SwitchingToHomeInitial>();
  RunUntil([this] { return Home()->GetGameObject().ActiveSelf(); });
  EXPECT_EQ(Windows().FindWindow<Game::LevelProgressWindow>(), nullptr) << "closed on the way home";
  RunUntil([&] { return fader.Alpha() == 0; });
  EXPECT_EQ(carousel.ActiveScreen()->Type(), Game::CarouselWindowType::Main);
  EXPECT_FALSE(Home()->IsLeaving());
  view_->FindLevelView();
  Home()->SwitchToMordane();
  // The level alone is not enough here, since one was already loaded before the way home; the
  // hidden home window shows that the second switch took effect.
  RunUntil([this] { return Level() != nullptr && !Home()->GetGameObject().ActiveSelf(); });
}

// The game's sound facade and settings are the game's own; the game scene's load starts the theme and ends
// the first run, and going home and back again keeps both so.
TEST_F(LevelLoopRun, TheGameSceneStartsTheGamesMusicAndEndsTheFirstRun) {
  // Resolved through the framework's base type and then cast, which proves what the container
  // hands to code that knows just the base.
  ASSERT_NE(std::dynamic_pointer_cast<Game::MordaneGameSounds>(Container().Resolve<Corvath::Sound::GameSounds>()),
            nullptr);
  const auto settings =
      std::dynamic_pointer_cast<Game::MordaneSoundSettings>(Container().Resolve<Corvath::Sound::SoundSettings>());
  ASSERT_NE(settings, nullptr);
  EXPECT_NE(settings->levelCompleted.clip, nullptr);
  const auto modeChecker = Container().Resolve<Game::ModeChecker>();
  engine::AudioSource& music = *Container().Resolve<Corvath::Sound::SoundsView>()->Source();
  EXPECT_TRUE(modeChecker->IsFirstRun());
  EXPECT_FALSE(music.IsPlaying());

  int loads = 0;
  subscriptions_.push_back(Signals().Subscribe<Game::Flow::GameSceneLoaded>([&loads] { ++loads; }));
  PlayFirstLevel();
  // The counter tells the scene loads apart: 1 for the first entry and 2 after the round trip
  // through home. The checks that follow each wait therefore look at the state after that very
  // load.
  RunUntil([&loads] { return loads == 1; });
  EXPECT_FALSE(modeChecker->IsFirstRun());
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.Clip(), settings->music.clip);

  Signals().Fire<Game::SwitchingToHomeInitial>();
  RunUntil([this] { return Home()->GetGameObject().ActiveSelf(); });
  Signals().Fire<Game::Flow::SwitchToMordane>();
  RunUntil([&loads] { return loads == 2; });
  EXPECT_FALSE(modeChecker->IsFirstRun());
  EXPECT_TRUE(music.IsPlaying());
}

// The two requests come in the same call with no frame between them. The windows are counted one
// by one because IsOpen() would answer true for two as well as for one.
TEST_F(LevelLoopRun, OnePauseWindowAtATime) {
  Signals().Fire<Game::OpenPauseWindow>();
  Signals().Fire<Game::OpenPauseWindow>();
  RunFrames(5);
  int pauses = 0;
  for (Corvath::Ui::Window* window : Windows().CurrentWindows())
    pauses += dynamic_cast<Game::PauseWindow*>(window) ? 1 : 0;
  EXPECT_EQ(pauses, 1);
}

// The main levels' area template lacks its LevelArea root.
class LevelLoopRunWithBrokenArea : public LevelLoopRun {
 protected:
  // Well-formed JSON with an empty component list, so the failure comes from the missing root
  // component and not from parsing. The tutorial area is untouched, which lets PlayFirstLevel()
  // work before level 2 fails.
  std::string MainArea() const override {
    return R"({"name": "MordaneArea_Main", "transform": {"type": "Transform"}, "components": []})";
  }
};

TEST_F(LevelLoopRunWithBrokenArea, ALevelThatCannotBeLoadedReturnsHomeWithAMessageAndTheNextStartWorks) {
  PlayFirstLevel();
  engine::testing::LogCapture errors;
  levels_->MoveTo(2);
  Signals().Fire<Game::LevelStarting>();
  RunUntil([this] { return Home()->GetGameObject().ActiveSelf() && IsOpen<Corvath::Ui::InfoPopUp>(); });
  EXPECT_THAT(errors.Lines(), Contains(HasSubstr("has no LevelArea on its root")));
  EXPECT_THAT(errors.Lines(), Contains(HasSubstr("[LevelFlow] The level cannot be played, back to the home window: "
                                                 "Level 2 could not be loaded")));
  EXPECT_THAT(PopUpTexts(), Contains(std::string(Game::UnplayableLevelReturn::Message)));
  EXPECT_THAT(trace_, Not(Contains("LevelStarted")));

  // Back to the level that can be loaded. This shows that the failed start left nothing behind
  // that would block the next one.
  levels_->MoveTo(1);
  trace_.clear();
  Signals().Fire<Game::Flow::SwitchToMordane>();
  RunUntil([this] { return std::find(trace_.begin(), trace_.end(), "LevelCreated") != trace_.end(); });
  EXPECT_NE(Level(), nullptr);
}

// The level's coins come from the "coin_rewards" the test writes.
class LevelLoopRunWithCoinRewards : public LevelLoopRun {
 protected:
  // The configuration file goes in before the base SetUp builds the host, while the subscription
  // needs the running container and so comes after it.
  void SetUp() override {
    overlay_.Write("Configs/coin_rewards.json", CoinRewards());
    LevelLoopRun::SetUp();
    subscriptions_.push_back(Signals().Subscribe<Corvath::Wallet::TransactionCompleted>(
        [this](const Corvath::Wallet::TransactionCompleted& done) {
          payments_.push_back(std::to_string(static_cast<int>(done.Transaction.Amount.Value())) + " " +
                              done.Transaction.Info);
        }));
  }
  virtual std::string CoinRewards() const {
    // Equal bounds leave 7 as the one possible amount, so the payment can be compared exactly.
    return R"([{"Source": "LevelCompletion", "MinReward": 7, "MaxReward": 7}])";
  }

  // Wins the first level and pays its reward as the level-end coins panel does.
  void WinAndPay() {
    PlayFirstLevel();
    Level()->Win();
    RunUntil([this] { return IsOpen<Game::LevelCompletedWindow>() && Status() == Game::GameState::LevelCompleted; });
    // Applied after the status is LevelCompleted, when the level number has already moved on to 2.
    // The payment is still expected to name the level that was won, as in "7 Mordane_Completed_1".
    Container().Resolve<Game::IStandardLevelReward>()->Apply();
  }

  std::vector<std::string> payments_;
};

TEST_F(LevelLoopRunWithCoinRewards, AWonLevelPaysItsConfiguredCoins) {
  WinAndPay();
  EXPECT_THAT(payments_, ElementsAre("7 Mordane_Completed_1"));
}

class LevelLoopRunWithoutCoinRewards : public LevelLoopRunWithCoinRewards {
 protected:
  // A valid but empty list: there is no entry for the level's completion, which has to end in a
  // warning and no payment, not in a level that cannot end.
  std::string CoinRewards() const override { return "[]"; }
};

TEST_F(LevelLoopRunWithoutCoinRewards, AWonLevelWithoutAnAmountStillEndsAndPaysNothing) {
  engine::testing::LogCapture log(engine::LogLevel::Warning);
  WinAndPay();
  EXPECT_EQ(levels_->CurrentLevelNumber(), 2);
  EXPECT_TRUE(payments_.empty());
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("No \"coin_rewards\" entry for LevelCompletion")));
}

// The skip over the real ad layer: the first network's rewarded ad is closed early once, then runs to its end.
class SkipLevelRun : public LevelLoopRun {
 protected:
  void SetUp() override {
    // The outcomes are used in order, one for each ad shown. The first closes at 0.3 s, before the
    // reward point at 0.6 s, and earns nothing; the empty second one runs its full 1 s and passes
    // that point.
    overlay_.Write("Settings/PrimaryAdNetworkSettings.json", R"({"initializationDelaySeconds": 0.1,
        "formats": {"Rewarded": {"loadDelaySeconds": 0.1, "lengthSeconds": 1, "rewardSeconds": 0.6,
                                 "outcomes": [{"closedAtSeconds": 0.3}, {}]}}})");
    LevelLoopRun::SetUp();
    subscriptions_.push_back(
        Signals().Subscribe<Corvath::Ads::RewardedAdWatched>([this](const Corvath::Ads::RewardedAdWatched& watched) {
          rewarded_.push_back(watched.Placement + " " + watched.Result);
        }));
    // The flag is noted while the signal is being handled. Later the current level is already the
    // next one, and its Skipped() says nothing about the level that was left.
    subscriptions_.push_back(
        Signals().Subscribe<Game::SkipLevel>([this] { skippedAtSkip_ = levels_->CurrentLevel()->Skipped(); }));
  }
  // Asks for the skip once the rewarded ad is ready and lets the ad run out.
  void TrySkip() {
    auto& ads = *Container().Resolve<Corvath::Ads::IAdvertiser>();
    RunUntil([&ads] { return ads.IsRewardedAdReady(); });
    trace_.clear();
    Container().Resolve<Game::ISkipLevelSystem>()->TrySkipLevel();
    // Taken after the request: the ad needs at least 0.3 s to report, so its result arrives in the
    // frames run below and raises the size above this count.
    const std::size_t before = rewarded_.size();
    RunUntil([this, before] { return rewarded_.size() > before; });
  }

  std::vector<std::string> rewarded_;
  bool skippedAtSkip_ = false;
};

TEST_F(SkipLevelRun, AnAdClosedEarlySkipsNothingAndAWatchedOneEndsTheLevelAsSkipped) {
  PlayFirstLevel();
  TrySkip();
  RunFrames(10);
  EXPECT_EQ(Status(), Game::GameState::LevelStarted);
  EXPECT_FALSE(levels_->CurrentLevel()->Skipped());

  TrySkip();
  RunUntil([this] { return IsOpen<Game::LevelCompletedWindow>() && Status() == Game::GameState::LevelCompleted; });
  EXPECT_THAT(rewarded_, ElementsAre("MordaneSkipLevel NULL", "MordaneSkipLevel Watched"));
  EXPECT_TRUE(skippedAtSkip_);
  // TrySkip() clears the trace each time, so this list belongs to the watched ad alone. Unlike a
  // skip together with a win, it has a single LevelCompletedWindowOpening.
  EXPECT_THAT(trace_, ElementsAre("DisableButtons", "BlockInput", "LevelCompletedWindowOpening", "status 128",
                                  "LevelEnded", "status 16"));
  EXPECT_EQ(levels_->CurrentLevelNumber(), 2);
}

// Adds nothing to its base; a test just needs some tutorial window that can be opened from a
// template of its own.
class TestTutorialView final : public Game::TutorialView {};

// The rate-us rules over the running game's services; the player has passed no level at the home start.
class RateUsRun : public LevelLoopRun {
 protected:
  // One situation for the rules, with defaults for a player in the first session who has seen no
  // window. The passed levels are a count, and Set() turns them into a level number.
  struct State {
    int sessions = 1;
    int lastShowSession = 0;
    int showCounter = 0;
    int passedLevels = 0;
    bool rated = false;
  };

  void SetUp() override {
    overlay_.Write("UI/TestTutorialView.json", R"({"name": "TestTutorialView", "transform": {"type": "RectTransform",
        "stretch": true}, "components": [{"type": "TestTutorialView"}]})");
    LevelLoopRun::SetUp();
    // Registration needs the host's component registry, so it follows the base SetUp, while the
    // template file above has to precede it.
    Corvath::Ui::UiTemplateTypes::RegisterWindow<TestTutorialView>(host_->Components(), "TestTutorialView");
    provider_ = Container().Resolve<Game::MordaneRateUsProvider>();
    // A plain pointer into an object that the container keeps; the shared pointer from Resolve is
    // gone after this statement. It is usable as long as the host lives, and tests change the
    // rules through it.
    config_ = &Container().Resolve<Game::MordaneConfigs>()->RateUsConfig;
    *config_ = {.isEnabled = true,
                .maxShowNumber = -1,
                .firstShowSettings = {.minPassedLevelsInSession = 3, .sessionsGap = 2},
                .defaultShowSettings = {.minPassedLevelsInSession = 0, .sessionsGap = 3}};
  }
  void TearDown() override {
    provider_.reset();
    LevelLoopRun::TearDown();
  }
  void Set(const State& state) {
    VelloricGames::PlatformSpecific::RateSaveData save;
    save.Rated = state.rated;
    save.LastShowSession = state.lastShowSession;
    save.ShowCounter = state.showCounter;
    provider_->Deserialize(save, {});
    Container().Resolve<Game::PlayerStatistics>()->SetSessionsCount(state.sessions);
    // Level numbers start at 1, so three passed levels mean that the player stands at level 4.
    levels_->CurrentMordaneLevelNumber().SetTo(1 + state.passedLevels);
  }
  // Whether the window was shown; a shown window is dismissed, which answers the request.
  bool TryShow() {
    auto answer = Container().Resolve<VelloricGames::PlatformSpecific::IRateUsProvider>()->TryShow();
    // A refusal is answered at once. A task that is not done means that the window is up and
    // waiting for the player.
    if (answer.IsDone()) return *answer.Result();
    EXPECT_TRUE(IsOpen<Game::MordaneRateUsWindow>());
    // The signal answers the request, but the window is closed separately. The frames after it let
    // the closing finish, so the next case of a loop starts without a window left over.
    Signals().Fire<Game::RateUsWindowClosed>();
    EXPECT_TRUE(answer.IsDone());
    Windows().FindWindow<Game::MordaneRateUsWindow>()->Close();
    RunFrames(30);
    // A failed expectation does not leave the function, so completion is tested again before the
    // result is read.
    return answer.IsDone() && *answer.Result();
  }

  std::shared_ptr<Game::MordaneRateUsProvider> provider_;
  Game::RateUsConfig* config_ = nullptr;
};

TEST_F(RateUsRun, TheFirstShowWaitsForItsSessionAndLevelsLaterShowsForTheGap) {
  struct Case {
    State state;
    bool shown;
  };
  // The first three cases use the first-show settings: session 1 is too early, 2 levels are one
  // short of 3, and session 2 with 3 levels passes. The next two measure the gap of 3 from session
  // 4: 6 - 4 = 2 refuses and 7 - 4 = 3 allows. In the last one the gap is 5, so the refusal comes
  // from the rating.
  const std::vector<Case> cases = {
      {{.sessions = 1, .passedLevels = 3}, false},
      {{.sessions = 2, .passedLevels = 2}, false},
      {{.sessions = 2, .passedLevels = 3}, true},
      {{.sessions = 6, .lastShowSession = 4, .showCounter = 1}, false},
      {{.sessions = 7, .lastShowSession = 4, .showCounter = 1}, true},
      {{.sessions = 9, .lastShowSession = 4, .showCounter = 1, .rated = true}, false},
  };
  for (const Case& c : cases) {
    Set(c.state);
    EXPECT_EQ(TryShow(), c.shown) << "session " << c.state.sessions << ", levels " << c.state.passedLevels;
  }
}

TEST_F(RateUsRun, TheShowLimitAllowsOneShowMoreThanItsNumberAndANegativeOneIsNone) {
  config_->maxShowNumber = 0;
  Set({.sessions = 2, .passedLevels = 3});
  EXPECT_TRUE(TryShow());
  // Session 9 is 7 past the last show, well over the gap of 3, so the limit is what refuses. With
  // a limit of 0, a counter of 0 still passed and a counter of 1 does not.
  Set({.sessions = 9, .lastShowSession = 2, .showCounter = 1});
  EXPECT_FALSE(TryShow());
  config_->maxShowNumber = -1;
  Set({.sessions = 9, .lastShowSession = 2, .showCounter = 10});
  EXPECT_TRUE(TryShow());
}

TEST_F(RateUsRun, WithoutASessionsGapTheNextShowInTheSessionNeedsTheLevelsAgain) {
  config_->defaultShowSettings = {.minPassedLevelsInSession = 5, .sessionsGap = 0};
  Set({.sessions = 3, .lastShowSession = 1, .showCounter = 1, .passedLevels = 20});
  EXPECT_TRUE(TryShow());
  // The show at 20 passed levels becomes the new starting point: 24 is 4 more and refused, 25 is 5
  // more and allowed. Set() is not called in between, because it would overwrite what the provider
  // remembered from that show.
  levels_->CurrentMordaneLevelNumber().SetTo(1 + 24);
  EXPECT_FALSE(TryShow());
  levels_->CurrentMordaneLevelNumber().SetTo(1 + 25);
  EXPECT_TRUE(TryShow());
}

TEST_F(RateUsRun, LevelCountersAtTheLargestNumberSaturateThePassedLevels) {
  constexpr int kMax = std::numeric_limits<std::int32_t>::max();
  Set({.sessions = 2});
  levels_->CurrentMordaneLevelNumber().SetTo(kMax);
  levels_->CurrentSortLevelNumber().SetTo(kMax);
  // Each counter alone stands for 2147483646 passed levels, so their plain sum does not fit in 32
  // bits. The total has to stop at the largest value; a wrapped, negative one would also fail the
  // minimum of 3 levels that the request below needs.
  EXPECT_EQ(provider_->GetOverallPassedLevelsCount(), kMax);
  EXPECT_TRUE(TryShow());
}

TEST_F(RateUsRun, AnOpenTutorialWindowKeepsTheWindowAway) {
  // The same state that shows the window in the first-show test, so the open tutorial is the one
  // thing that can refuse it.
  Set({.sessions = 2, .passedLevels = 3});
  Windows().CreateWindow<TestTutorialView>(Corvath::Ui::UiRootType::Local);
  EXPECT_FALSE(TryShow());
}

TEST_F(RateUsRun, TheLevelEndWindowAsksAfterItsDelayWithoutHoldingTheModeSuggestion) {
  Set({.sessions = 2, .passedLevels = 3});
  Signals().Fire<Game::LevelCompletedWindowOpened>();
  EXPECT_FALSE(IsOpen<Game::MordaneRateUsWindow>());
  RunUntil([this] { return IsOpen<Game::MordaneRateUsWindow>(); });
  // Answers the open request, so that no task is still waiting for the player when the run is torn
  // down.
  Signals().Fire<Game::RateUsWindowClosed>();
}

// The no-ads offer's rules during play, over the running game's services and its no-ads switch.
class NoAdsOfferRun : public LevelLoopRun {
 protected:
  void SetUp() override {
    LevelLoopRun::SetUp();
    // A reference into the live configuration object, so these values replace whatever was loaded
    // at the start.
    Game::NoAdsOfferConfigs& config = Container().Resolve<Game::MordaneConfigs>()->NoAdsOfferConfigs;
    config.IsOfferEnabled = true;
    config.MinLevel = 5;
    config.LevelsGapToNextOffer = 10;
    provider_ = Container().Resolve<Game::INoAdsOfferProvider>();
    saver_ = Container().Resolve<Game::NoAdsOfferSaver>();
  }
  void TearDown() override {
    provider_.reset();
    saver_.reset();
    LevelLoopRun::TearDown();
  }
  // The summed level is the shapes level here: sort and time attack stay at their first level.
  void AtSummedLevel(int level) { levels_->CurrentMordaneLevelNumber().SetTo(level); }

  std::shared_ptr<Game::INoAdsOfferProvider> provider_;
  std::shared_ptr<Game::NoAdsOfferSaver> saver_;
};

TEST_F(NoAdsOfferRun, TheOfferShowsDuringPlayAtItsPointsAndGapsMeasuredFromAllStoredLevels) {
  AtSummedLevel(5);
  EXPECT_FALSE(provider_->CanBeShown());  // the home window is visible
  PlayFirstLevel();
  AtSummedLevel(3);
  EXPECT_FALSE(provider_->CanBeShown());  // below the minimum level
  // Sets the last offer at 5, which with the gap of 10 puts the next one at 15: 12 is refused and
  // 15 allowed.
  saver_->SetLastOfferLevel(5, "Mordane");
  AtSummedLevel(12);
  EXPECT_FALSE(provider_->CanBeShown());
  AtSummedLevel(15);
  EXPECT_TRUE(provider_->CanBeShown());
  Signals().Fire<Game::Flow::SwitchToSort>();
  // The offer is saved under the current mode, and the switch takes some frames; saving earlier
  // could put it under Mordane.
  RunUntil([this] { return levels_->CurrentMode() == Game::GameMode::Sort; });
  provider_->SaveLastOfferLevel();
  EXPECT_EQ(saver_->Serialize().OfferData.size(), 2u);
  EXPECT_EQ(saver_->Serialize().OfferData[1].GameMode, "Sort");
  // The levels stored for the modes are added up: 5 for Mordane and 15 for Sort give 20. With the
  // gap of 10 the next offer is due at 30, which is why 29 is refused.
  EXPECT_EQ(saver_->GetLastSumLevel(), 20);
  AtSummedLevel(29);
  EXPECT_FALSE(provider_->CanBeShown());
  AtSummedLevel(30);
  EXPECT_TRUE(provider_->CanBeShown());
  // The level is still 30, where the offer was just allowed, so the refusal comes from the removed
  // ads.
  Container().Resolve<Corvath::Ads::IAdDisabler>()->RemoveAds();
  EXPECT_FALSE(provider_->CanBeShown());
}

TEST_F(NoAdsOfferRun, WithoutAGapTheMinimumLevelIsTheOfferPoint) {
  Container().Resolve<Game::MordaneConfigs>()->NoAdsOfferConfigs.LevelsGapToNextOffer = 0;
  PlayFirstLevel();
  AtSummedLevel(5);
  EXPECT_TRUE(provider_->CanBeShown());
  AtSummedLevel(4);
  EXPECT_FALSE(provider_->CanBeShown());
}

}  // namespace
}  // namespace app

namespace app {
namespace {

// Every ad as the game's advertiser shows it, but the level-end interstitial stays on screen until the test
// closes it, as a real one does for a few seconds.
class HeldLevelEndAd final : public Corvath::Ads::IAdvertiser {
 public:
  explicit HeldLevelEndAd(std::shared_ptr<Corvath::Ads::IAdvertiser> ads) : ads_(std::move(ads)) {}

  bool IsRewardedAdReady() override { return ads_->IsRewardedAdReady(); }
  bool IsInterstitialAdReady() override { return ads_->IsInterstitialAdReady(); }
  bool IsAppOpenAdReady() override { return ads_->IsAppOpenAdReady(); }
  void HideBanner() override { ads_->HideBanner(); }
  Corvath::Ads::AdRect GetBannerRect() override { return ads_->GetBannerRect(); }
  void SetupMrec(float bottom) override { ads_->SetupMrec(bottom); }
  void HideMrec() override { ads_->HideMrec(); }
  Corvath::Ads::AdRect GetMrecRect() override { return ads_->GetMrecRect(); }
  bool IsBannerVisible() const override { return ads_->IsBannerVisible(); }
  bool IsMrecVisible() const override { return ads_->IsMrecVisible(); }
  void ShowBanner(const std::string& placement, int level) override { ads_->ShowBanner(placement, level); }
  void ShowMrec(const std::string& placement, int level) override { ads_->ShowMrec(placement, level); }
  engine::Task<Corvath::Ads::ShownAdResult> ShowInterstitialAd(std::string placement, int level, std::string mode,
                                                               int sessions) override {
    // Recognised by the end of the placement name; other interstitials pass through to the real
    // advertiser. The held one is not passed on at all, and its task stays open until Close().
    if (placement.ends_with("LevelComplete")) {
      shown = true;
      return held_.Task();
    }
    return ads_->ShowInterstitialAd(std::move(placement), level, std::move(mode), sessions);
  }
  engine::Task<Corvath::Ads::ShownAdResult> ShowRewardedAd(std::string placement) override {
    return ads_->ShowRewardedAd(std::move(placement));
  }
  engine::Task<Corvath::Ads::ShownAdResult> ShowAppOpenAd(std::string placement, bool interstitial) override {
    return ads_->ShowAppOpenAd(std::move(placement), interstitial);
  }

  void Close() {
    // The test closes the ad and TearDown closes it again, so this uses the form that may be
    // called on a task already completed.
    held_.TrySetResult(Corvath::Ads::ShownAdResult{Corvath::Ads::AdResult::Watched, Corvath::Ads::AdInfo::Empty("Test")});
  }
  bool shown = false;

 private:
  std::shared_ptr<Corvath::Ads::IAdvertiser> ads_;
  engine::TaskCompletionSource<Corvath::Ads::ShownAdResult> held_;
};

// A won level whose level-end interstitial is still on screen when the level-end window has paid its coins:
// the win's sequence moves to the next level only once the ad is over. The win scores rank points at once,
// as the modes' score systems do.
class LevelWinCommits : public LevelLoopRun {
 protected:
  void SetUp() override {
    LevelLoopRun::SetUp();
    // Resolved before the rebinding below, so the wrapper gets the game's own advertiser and not
    // itself.
    ad_ = std::make_shared<HeldLevelEndAd>(Container().Resolve<Corvath::Ads::IAdvertiser>());
    Container().Rebind<Corvath::Ads::IAdvertiser>().FromInstance(ad_);
    subscriptions_.push_back(
        Signals().Subscribe<Game::LevelCompleting>([this] { Signals().Fire(Game::ScoreUpdated{30}); }));
  }
  // The advertiser goes with the run that made it.
  void TearDown() override {
    // Ends the ad first even when a test stopped early, so that the win's sequence can finish in
    // the frames the base TearDown runs.
    ad_->Close();
    ad_.reset();
    LevelLoopRun::TearDown();
  }

  // Commits what the frames saved and, when the file changed, records what it now holds.
  void RunAndRecord(const std::function<bool()>& done) {
    // The recording happens inside the wait's condition, so the save is flushed and compared each
    // time the condition is checked. It is done before done() is asked, which means that the state
    // that ends the wait has been recorded too.
    testing::RunUntil(*host_, [&] {
      std::dynamic_pointer_cast<Corvath::Saves::SaveWorker>(Container().Resolve<Corvath::Saves::ISaveWorker>())
          ->Flush();
      const std::string bytes = engine::files::ReadAllText(data_ / "save.dat");
      if (bytes != lastCommit_) {
        lastCommit_ = bytes;
        commits_.push_back(testing::ReadSavedProgress(data_.Path()));
      }
      return done();
    });
  }
  std::int64_t Coins() {
    auto wallet = Container().Resolve<Corvath::Wallet::IWallet>();
    return static_cast<std::int64_t>(wallet->GetAmountOf(Game::Coin::Instance()).Value());
  }

  std::shared_ptr<HeldLevelEndAd> ad_;
  std::string lastCommit_;
  std::vector<testing::SavedProgress> commits_;
};

// The rule under test: a save file may hold a win's coins or rank points only together with the
// next level. Otherwise, a game stopped at that moment would let the player win the same level and
// be paid again.
TEST_F(LevelWinCommits, NoCommitHoldsAWinsRewardsWithoutTheNextLevel) {
  PlayFirstLevel();
  int frames = 0;
  RunAndRecord([&] { return ++frames > 5; });
  const testing::SavedProgress before = commits_.back();
  ASSERT_EQ(before.mordaneLevel, 1);
  const std::int64_t coinsBefore = Coins();
  // The recorded list is emptied but lastCommit_ stays, so an unchanged file is not recorded again
  // as if the win had written it.
  commits_.clear();

  Level()->Win();
  // The critical stretch: the wallet already has the coins while the ad keeps the level at 1. The
  // ten or so frames after it give a premature save the chance to be caught.
  RunAndRecord([&] { return ad_->shown && Coins() > coinsBefore; });
  frames = 0;
  RunAndRecord([&] { return ++frames > 10; });
  EXPECT_EQ(levels_->CurrentLevelNumber(), 1);  // the ad is still on

  ad_->Close();
  RunAndRecord([&] { return Status() == Game::GameState::LevelCompleted; });
  frames = 0;
  RunAndRecord([&] { return ++frames > 10; });

  ASSERT_FALSE(commits_.empty());
  for (const testing::SavedProgress& commit : commits_) {
    ASSERT_TRUE(commit.readable);
    // A commit with the old rewards is fine at either level. Once coins or rank progress differ
    // from the state before the win, the level in the same commit has to be 2.
    if (!commit.SameRewards(before)) {
      EXPECT_EQ(commit.mordaneLevel, 2) << "coins " << commit.coins << ", rank progress " << commit.rankProgress;
    }
  }
  // The last commit has to hold the level, the coins and the 30 rank points, so the test cannot
  // pass merely because nothing was saved.
  EXPECT_EQ(commits_.back().mordaneLevel, 2);
  EXPECT_EQ(commits_.back().coins, Coins());
  EXPECT_GT(commits_.back().coins, before.coins);
  EXPECT_EQ(commits_.back().rankProgress, before.rankProgress + 30);
}

}  // namespace
}  // namespace app
