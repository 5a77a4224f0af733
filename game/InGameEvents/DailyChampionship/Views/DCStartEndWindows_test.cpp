// The event-started window's two buttons over the championship's saved state: what each reports, and that
// a window opened at a level's start lets the level's start be counted whichever button closes it, and that
// only the first join goes through the events page's tutorial.

#include "game/InGameEvents/DailyChampionship/Views/DCStartEndWindows.h"

#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/InGameEvents/DailyChampionship/DCSignals.h"
#include "game/InGameEvents/InGameEventSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game {
namespace {

// Records the tutorials opened; the started window opens no other window here.
class DCTutorialWindows final : public IDCWindows {
 public:
  bool IsEventStartedWindowOpen() override { return false; }
  void OpenEventStartedWindow(bool) override {}
  void CloseEventStartedWindow() override {}
  bool IsEventEndedWindowOpen() override { return false; }
  void OpenEventEndedWindow() override {}
  void CloseEventEndedWindow() override {}
  // The interface wants a reference and there is no window to give, so a test that came this far
  // would fail by the exception.
  InGameEventWindow& OpenEventWindow() override { throw std::logic_error("no leaderboard window here"); }
  InGameEventWindow* FindEventWindow() override { return nullptr; }
  void OpenEventsPageTutorialWindow(bool returnToGameplay) override {
    log.push_back(returnToGameplay ? "tutorial back to game" : "tutorial");
  }
  std::vector<std::string> log;
};

// A status the test sets directly through `state`; updates and listeners are ignored.
class DCStartedWindowStatus final : public IGameStatusProvider {
 public:
  // Builds a new snapshot on each call, so a change of `state` between cases is seen by the next
  // query.
  std::shared_ptr<const GameStatus> CurrentStatus() const override { return std::make_shared<GameStatus>(GameStatus{state}); }
  void UpdateStatusTo(const GameStatus&) override {}
  engine::DiContainer& ListenerContainer() override { throw std::logic_error("unused"); }
  void AddListener(std::shared_ptr<GameStateChangedAction>) override {}
  GameState state = GameState::AtHomeScreen;
};

class DCEventStartedWindowTest : public ::testing::Test {
 protected:
  DCEventStartedWindowTest() {
    signals_->DeclareSignal<BlockInput>();
    signals_->DeclareSignal<PlayerJoinedDCEvent>();
    signals_->DeclareSignal<DCEventStartedWindowClosed>();
    signals_->DeclareSignal<InGameEventSaved>();
    Record<ResumeInput>("ResumeInput");
    Record<LevelStartedAnalyticsSignal>("LevelStarted");
    Record<SwitchToEventsHomePage>("EventsPage");
    Record<FadeIn>("FadeIn");
    Record<SwitchingToHome>("SwitchingToHome");
    // The enum's number goes into the line, so the trace also checks the payload: "Joined 0" is
    // the start screen, "Closed 0" the join button and "Closed 1" the later button.
    records_.push_back(signals_->Subscribe<PlayerJoinedDCEvent>([this](const PlayerJoinedDCEvent& joined) {
      trace_.push_back("Joined " + std::to_string(static_cast<int>(joined.Resource)));
    }));
    records_.push_back(signals_->Subscribe<DCEventStartedWindowClosed>([this](const DCEventStartedWindowClosed& closed) {
      trace_.push_back("Closed " + std::to_string(static_cast<int>(closed.ButtonType)));
    }));
  }
  // Declares a signal and logs a fixed line whenever it fires. The handler keeps its own copy of
  // the line, as the argument is gone by the time the signal comes.
  template <class T>
  void Record(const std::string& line) {
    signals_->DeclareSignal<T>();
    records_.push_back(signals_->Subscribe<T>([this, line](const T&) { trace_.push_back(line); }));
  }
  // Opens a window ready for a button press. Injection comes before the frame, because Start does
  // nothing without it, and the trace is cleared afterwards so that it holds only what the button
  // causes.
  DCEventStartedWindow& Open(bool fromGame) {
    auto& window = engine::RectTransform::CreateObject("DCEventStartedWindow").AddComponent<DCEventStartedWindow>();
    window.Inject(signals_, championship_, std::make_shared<DCConfigs>(), std::make_shared<DCViewsSettings>(), status_,
                  std::make_shared<InGameEventViewResolver>(events_, std::vector<std::shared_ptr<IDCWindows>>{windows_}),
                  windows_);
    window.SetOpenedFromGame(fromGame);
    engine_.Frame();
    trace_.clear();
    return window;
  }

  // The order of these members matters: the engine is built first and destroyed last, and the
  // initialisers below use the signals, the scheduler and the events declared above them.
  engine::testing::TestEngine engine_;
  std::shared_ptr<engine::SignalBus> signals_ = std::make_shared<engine::SignalBus>();
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> scheduler_ =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  std::shared_ptr<InGameEventsSaveComponent> events_ =
      std::make_shared<InGameEventsSaveComponent>(Corvath::Saves::testing::DetachedServices(scheduler_), signals_);
  std::shared_ptr<DCSaveableComponent> championship_ =
      std::make_shared<DCSaveableComponent>(Corvath::Saves::testing::DetachedServices(scheduler_), events_);
  std::shared_ptr<DCStartedWindowStatus> status_ = std::make_shared<DCStartedWindowStatus>();
  std::shared_ptr<DCTutorialWindows> windows_ = std::make_shared<DCTutorialWindows>();
  std::vector<engine::Subscription> records_;
  std::vector<std::string> trace_;
};

TEST_F(DCEventStartedWindowTest, EachButtonReportsInOrderAndOnlyAWindowOfALevelsStartCountsTheLevel) {
  struct Case {
    bool fromGame;
    bool join;
    GameState state;
    std::vector<std::string> trace;
  };
  // In the second row the state is LevelStarted, so the join fires no "EventsPage"; in the last,
  // "LevelStarted" leads because the later button reports it first.
  const Case cases[] = {
      {false, true, GameState::AtHomeScreen, {"ResumeInput", "Joined 0", "Closed 0", "EventsPage"}},
      {true, true, GameState::LevelStarted, {"ResumeInput", "Joined 0", "Closed 0", "LevelStarted"}},
      {false, false, GameState::AtHomeScreen, {"ResumeInput", "Closed 1"}},
      {true, false, GameState::LevelStarted, {"LevelStarted", "ResumeInput", "Closed 1"}},
  };
  // With the tutorial marked as shown, joins take the plain branch; the empty log at the end
  // confirms it.
  championship_->SetTutorial(true);
  for (const Case& c : cases) {
    status_->state = c.state;
    // The cases share one championship, so the join of the second case would otherwise still count
    // as registered in the third, which expects false.
    championship_->SetPlayerRegisteredOnEvent(false);
    DCEventStartedWindow& window = Open(c.fromGame);
    c.join ? window.PlayEvent() : window.CloseWindow();
    EXPECT_EQ(trace_, c.trace) << c.fromGame << c.join;
    EXPECT_EQ(championship_->IsPlayerRegistered(), c.join);
    engine_.Seconds(1);
  }
  EXPECT_TRUE(windows_->log.empty());
}

TEST_F(DCEventStartedWindowTest, OnlyTheFirstJoinGoesThroughTheEventsPageTutorialAndFromALevelTheWayHomeComesFirst) {
  struct Case {
    bool fromGame;
    std::vector<std::string> trace;
    std::string tutorial;
  };
  // The status stays AtHomeScreen in both cases: the tutorial's path depends on where the window
  // was opened from and switches to the events page without asking for the state.
  const Case cases[] = {
      {false, {"ResumeInput", "Joined 0", "Closed 0", "EventsPage"}, "tutorial"},
      {true, {"ResumeInput", "Joined 0", "Closed 0", "LevelStarted", "FadeIn", "SwitchingToHome", "EventsPage"},
       "tutorial back to game"},
  };
  for (const Case& c : cases) {
    // Makes the next join a first one again, since the case before has left the flag set.
    championship_->SetTutorial(false);
    windows_->log.clear();
    // No event is set up here, so the step that opens and hides the leaderboard is passed over.
    Open(c.fromGame).PlayEvent();
    EXPECT_EQ(trace_, c.trace) << c.fromGame;
    EXPECT_EQ(windows_->log, std::vector<std::string>{c.tutorial}) << c.fromGame;
    EXPECT_TRUE(championship_->IsTutorialShown());
    engine_.Seconds(1);

    // Emptied so that anything found after the second join must come from that join.
    windows_->log.clear();
    Open(c.fromGame).PlayEvent();
    EXPECT_TRUE(windows_->log.empty()) << "a second join shows no tutorial";
    engine_.Seconds(1);
  }
}

}  // namespace
}  // namespace Game
