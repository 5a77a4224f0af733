// The event-started window's two buttons over the championship's saved state: what each reports, and that
// a window opened at a level's start lets the level's start be counted whichever button closes it.

#include "game/InGameEvents/DailyChampionship/Views/DCStartEndWindows.h"

#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/InGameEvents/DailyChampionship/DCSignals.h"
#include "game/InGameEvents/InGameEventSignals.h"

namespace Game {
namespace {

class DCStartedWindowStatus final : public IGameStatusProvider {
 public:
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
    records_.push_back(signals_->Subscribe<PlayerJoinedDCEvent>([this](const PlayerJoinedDCEvent& joined) {
      trace_.push_back("Joined " + std::to_string(static_cast<int>(joined.Resource)));
    }));
    records_.push_back(signals_->Subscribe<DCEventStartedWindowClosed>([this](const DCEventStartedWindowClosed& closed) {
      trace_.push_back("Closed " + std::to_string(static_cast<int>(closed.ButtonType)));
    }));
  }
  template <class T>
  void Record(const std::string& line) {
    signals_->DeclareSignal<T>();
    records_.push_back(signals_->Subscribe<T>([this, line](const T&) { trace_.push_back(line); }));
  }
  DCEventStartedWindow& Open(bool fromGame) {
    auto& window = engine::RectTransform::CreateObject("DCEventStartedWindow").AddComponent<DCEventStartedWindow>();
    window.Inject(signals_, championship_, std::make_shared<DCConfigs>(), std::make_shared<DCViewsSettings>(), status_);
    window.SetOpenedFromGame(fromGame);
    engine_.Frame();
    trace_.clear();
    return window;
  }

  engine::testing::TestEngine engine_;
  std::shared_ptr<engine::SignalBus> signals_ = std::make_shared<engine::SignalBus>();
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> scheduler_ =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  std::shared_ptr<InGameEventsSaveComponent> events_ =
      std::make_shared<InGameEventsSaveComponent>(Corvath::Saves::testing::DetachedServices(scheduler_), signals_);
  std::shared_ptr<DCSaveableComponent> championship_ =
      std::make_shared<DCSaveableComponent>(Corvath::Saves::testing::DetachedServices(scheduler_), events_);
  std::shared_ptr<DCStartedWindowStatus> status_ = std::make_shared<DCStartedWindowStatus>();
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
  const Case cases[] = {
      {false, true, GameState::AtHomeScreen, {"ResumeInput", "Joined 0", "Closed 0", "EventsPage"}},
      {true, true, GameState::LevelStarted, {"ResumeInput", "Joined 0", "Closed 0", "LevelStarted"}},
      {false, false, GameState::AtHomeScreen, {"ResumeInput", "Closed 1"}},
      {true, false, GameState::LevelStarted, {"LevelStarted", "ResumeInput", "Closed 1"}},
  };
  for (const Case& c : cases) {
    status_->state = c.state;
    championship_->SetPlayerRegisteredOnEvent(false);
    DCEventStartedWindow& window = Open(c.fromGame);
    c.join ? window.PlayEvent() : window.CloseWindow();
    EXPECT_EQ(trace_, c.trace) << c.fromGame << c.join;
    EXPECT_EQ(championship_->IsPlayerRegistered(), c.join);
    engine_.Seconds(1);
  }
  EXPECT_FALSE(championship_->IsTutorialShown());
}

}  // namespace
}  // namespace Game
