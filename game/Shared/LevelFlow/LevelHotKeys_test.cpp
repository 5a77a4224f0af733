/*
 * Drives the level hot keys from raw key events through to the signals they fire. A test sets the
 * game status, puts key events into the engine's input and runs a frame; the ticker then steps the
 * registered actions, which look at the status before they fire. Subscriptions append one word per
 * signal to fired_, so a comparison checks both the number and the order of the signals.
 */
#include "game/Shared/LevelFlow/LevelHotKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/testing/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/loop/testing/TestEngine.h"
#include "game/Shared/Debug/HotKeyDebugTicker.h"
#include "game/Shared/GameStatusProvider.h"

namespace Game {
namespace {

// The three level hot keys registered as the composition root registers them, stepped by the development
// ticker against the engine's input, one frame per press.
class LevelHotKeysTest : public ::testing::Test {
 protected:
  LevelHotKeysTest() {
    // An action takes its signal bus and status provider from this container, so both are bound
    // before the actions are registered.
    container_.Bind<engine::SignalBus>().FromInstance(signals_);
    container_.Bind<IGameStatusProvider>().FromInstance(status_);
    signals_->DeclareSignal<OfferRevive>();
    signals_->DeclareSignal<LevelCompletingDebug>();
    signals_->DeclareSignal<LevelRestarting>();
    signals_->DeclareSignal<GameStatusChanged>();
    subscriptions_.push_back(signals_->Subscribe<OfferRevive>([this] { fired_.push_back("revive"); }));
    subscriptions_.push_back(signals_->Subscribe<LevelCompletingDebug>([this] { fired_.push_back("complete"); }));
    subscriptions_.push_back(signals_->Subscribe<LevelRestarting>([this] { fired_.push_back("restart"); }));
    hotKeys_->RegisterAction(std::make_shared<LevelFailAction>());
    hotKeys_->RegisterAction(std::make_shared<LevelCompleteAction>());
    hotKeys_->RegisterAction(std::make_shared<LevelRestartAction>());
  }

  // The engine's frame runs before the tick, so the ticker looks at the keys after the engine has
  // had its turn.
  void Frame() {
    engine_.Frame();
    ticker_.Tick();
  }
  // Holds the modifiers, presses and releases the key within one frame, then lets everything go.
  void Press(const std::vector<std::string>& keys) {
    // Keys go down in the order given, modifiers first. The key is up again before the frame runs,
    // yet the press still has to count.
    for (const std::string& key : keys) input_.Sink().KeyDown(key);
    for (const std::string& key : keys) input_.Sink().KeyUp(key);
    Frame();
  }
  void SetState(GameState state) { status_->UpdateStatusTo(GameStatus{state}); }

  engine::testing::TestEngine engine_;
  engine::Input input_{engine_.Get()};
  engine::DiContainer container_;
  std::shared_ptr<engine::SignalBus> signals_ = std::make_shared<engine::SignalBus>();
  // Members are built in declaration order: the container and the bus stand above because this
  // provider takes both, and the ticker below needs hotKeys_.
  std::shared_ptr<GameStatusProvider> status_ = std::make_shared<GameStatusProvider>(container_, signals_);
  std::shared_ptr<VelloricGames::Input::HotKeyDebug> hotKeys_ =
      std::make_shared<VelloricGames::Input::HotKeyDebug>(container_);
  Debug::HotKeyDebugTicker ticker_{hotKeys_};
  std::vector<engine::Subscription> subscriptions_;
  std::vector<std::string> fired_;
};

TEST_F(LevelHotKeysTest, WhileALevelIsPlayedEachKeyFiresItsSignalOncePerPress) {
  for (const GameState played : {GameState::LevelStarted, GameState::TutorialStarted}) {
    // Without this the second state would find the first one's three words still there and compare
    // six with three.
    fired_.clear();
    SetState(played);
    Press({"ctrl", "alt", "f"});
    Press({"ctrl", "alt", "c"});
    Press({"ctrl", "alt", "r"});
    EXPECT_EQ(fired_, (std::vector<std::string>{"revive", "complete", "restart"})) << engine::EnumToName(played);
  }

  // The status is still TutorialStarted from the loop's last pass. No key goes up here, so three
  // frames see one unbroken press.
  fired_.clear();
  input_.Sink().KeyDown("ctrl");
  input_.Sink().KeyDown("alt");
  input_.Sink().KeyDown("r");
  Frame();
  Frame();
  Frame();
  EXPECT_EQ(fired_, (std::vector<std::string>{"restart"})) << "a held key acts once";
}

TEST_F(LevelHotKeysTest, WithoutBothModifiersNothingFires) {
  // The status lets every key act, so a missing modifier is the only thing left to keep fired_
  // empty.
  SetState(GameState::LevelStarted);
  Press({"r"});
  Press({"ctrl", "r"});
  Press({"alt", "c"});
  EXPECT_TRUE(fired_.empty());
}

TEST_F(LevelHotKeysTest, AtHomeAtALevelsEndAndBetweenLevelsTheKeysLogAndChangeNothing) {
  for (const GameState state :
       {GameState::Initial, GameState::AtHomeScreen, GameState::LevelCompleting, GameState::LevelCompleted,
        GameState::LevelFailing, GameState::LevelFailed, GameState::ReviveOffered}) {
    SetState(state);
    // A new capture for each state, begun after the status change, holds just the lines of its own
    // three presses.
    engine::testing::LogCapture log(engine::LogLevel::Info);
    Press({"ctrl", "alt", "c"});
    Press({"ctrl", "alt", "r"});
    Press({"ctrl", "alt", "f"});
    EXPECT_TRUE(fired_.empty()) << engine::EnumToName(state);
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{
                  "[HotKeyDebug] Ctrl+Alt+C ignored: no level is being played (" + engine::EnumToName(state) + ")",
                  "[HotKeyDebug] Ctrl+Alt+R ignored: no level is being played (" + engine::EnumToName(state) + ")",
                  "[HotKeyDebug] Ctrl+Alt+F ignored: no level is being played (" + engine::EnumToName(state) + ")",
              }));
  }
}

}  // namespace
}  // namespace Game
