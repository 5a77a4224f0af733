/*
 * Checks when a win's save hold begins and ends, using real signals and a real status provider
 * with a stub that hands out the holds. One test follows a whole win up to LevelEnded; the other
 * cuts the win short and lets the loop go on by each of two ways.
 */
#include "game/Shared/LevelFlow/LevelWinSaveHold.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/Shared/GameStatusProvider.h"
#include "game/Shared/ShellSignals.h"

namespace Game {
namespace {

// Hands out holds and tells whether one is still alive.
class WatchedHolding final : public Corvath::Saves::ISaveHolding {
 public:
  Corvath::Saves::SaveHold HoldSaves() override {
    auto token = std::make_shared<int>(0);
    // Only a weak pointer stays here, so the token expires as soon as the hold that owns it lets
    // go.
    last_ = token;
    return Corvath::Saves::SaveHold(token);
  }
  bool Held() const { return !last_.expired(); }

 private:
  std::weak_ptr<const void> last_;
};

class LevelWinSaveHoldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    signals_->DeclareSignal<LevelEnded>();
    signals_->DeclareSignal<SwitchingToHome>();
    // Nothing in this fixture subscribes to this signal, though a test fires it.
    signals_->DeclareSignal<LevelCompletedWindowOpening>().OptionalSubscriber();
    signals_->DeclareSignal<GameStatusChanged>();
    hold_.Initialize();
  }
  void Status(GameState state) { status_->UpdateStatusTo(GameStatus{state}); }

  engine::DiContainer container_;
  std::shared_ptr<engine::SignalBus> signals_ = std::make_shared<engine::SignalBus>();
  std::shared_ptr<GameStatusProvider> status_ = std::make_shared<GameStatusProvider>(container_, signals_);
  std::shared_ptr<WatchedHolding> saves_ = std::make_shared<WatchedHolding>();
  LevelWinSaveHold hold_{signals_, status_, saves_};
};

TEST_F(LevelWinSaveHoldTest, AWinHoldsTheSavesThroughItsStatusesUntilTheLevelEnds) {
  // Set before the hold is taken: a change to LevelStarted afterwards would release it.
  Status(GameState::LevelStarted);
  hold_.Hold();
  Status(GameState::LevelCompleting);
  signals_->Fire<LevelCompletedWindowOpening>();
  EXPECT_TRUE(saves_->Held());
  signals_->Fire<LevelEnded>();
  EXPECT_FALSE(saves_->Held());
  EXPECT_FALSE(hold_.Holding());
}

// A win whose sequence failed before the move to the next level holds the saves no longer than the loop
// takes to go on.
TEST_F(LevelWinSaveHoldTest, AWinCutShortLetsTheSavesGoOnceTheLoopGoesOn) {
  const struct {
    std::string name;
    std::function<void()> goOn;
  } cases[] = {
      {"a level starts", [this] { Status(GameState::LevelStarted); }},
      {"going home", [this] { signals_->Fire<SwitchingToHome>(); }},
  };
  for (const auto& c : cases) {
    // Each pass starts from LevelCompleting and takes a new hold, so the release seen belongs to
    // that case alone.
    Status(GameState::LevelCompleting);
    hold_.Hold();
    c.goOn();
    EXPECT_FALSE(saves_->Held()) << c.name;
  }
}

}  // namespace
}  // namespace Game
