/*
 * Runs the level clock and the play statistics together in a test app on one signal bus. The
 * fixture binds the clock provider, declares the signals, creates both objects and steps one
 * frame, so the clock is listening before a test fires anything.
 */
#include "game/Shared/Statistics/PlayerStatistic.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Scripts/Context/SceneInjection.h"
#include "framework/Scripts/Context/testing/TestApp.h"
#include "game/Shared/ShellSignals.h"

namespace Game {
namespace {

// The level clock in a scene on sixtieth-of-a-second frames, and the play statistics reading it.
class LevelTimeTest : public ::testing::Test {
 protected:
  LevelTimeTest() {
    app_.Start();
    engine::DiContainer& container = app_.Container();
    // One single object serves both interfaces, so a clock registered through IRegistry is the one
    // the statistics get through IProvider.
    container
        .Bind<Corvath::Core::Provider<LevelTimeProvider>, Corvath::Core::IProvider<LevelTimeProvider>,
              Corvath::Core::IRegistry<LevelTimeProvider>>()
        .To<Corvath::Core::Provider<LevelTimeProvider>>()
        .AsSingle();
    signals_ = container.Resolve<engine::SignalBus>();
    signals_->DeclareSignal<LevelStarted>();
    signals_->DeclareSignal<LevelRestarted>();
    signals_->DeclareSignal<LevelEnded>();
    signals_->DeclareSignal<Revive>();
    signals_->DeclareSignal<Flow::SwitchOffSaves>();
    clock_ = &Corvath::Core::AddInjectedComponent<LevelTimeProvider>(engine::GameObject::Create("Level"));
    statistic_ = container.Instantiate<PlayerStatistic>();
    // Without this call there is no revive subscription, and the play time would stay at 100 in
    // the revive test.
    statistic_->Initialize();
    app_.Engine().Frame();  // the clock subscribes on its first frame
  }

  void Seconds(int count) { app_.Engine().Frames(60 * count); }

  Corvath::Core::testing::TestApp app_;
  std::shared_ptr<engine::SignalBus> signals_;
  LevelTimeProvider* clock_ = nullptr;
  std::shared_ptr<PlayerStatistic> statistic_;
};

TEST_F(LevelTimeTest, TheClockRunsFromTheStartToTheEndAndStandsStillWhilePaused) {
  signals_->Fire<LevelStarted>();
  Seconds(3);
  clock_->SetIsPaused(true);
  Seconds(5);
  clock_->SetIsPaused(false);
  Seconds(2);
  signals_->Fire<LevelEnded>();
  Seconds(4);
  // 3 seconds before the pause and 2 after it make 5; the 5 paused seconds and the 4 after the end
  // do not count.
  EXPECT_NEAR(clock_->Time(), 5, 0.01);

  signals_->Fire<LevelRestarted>();
  EXPECT_FLOAT_EQ(clock_->Time(), 0);
  EXPECT_FALSE(clock_->IsPaused());
}

TEST_F(LevelTimeTest, AReviveTakesTheLevelTimeBackFromThePlayTime) {
  statistic_->SetTotalGameTime(100);
  clock_->SetTime(40);
  signals_->Fire<Revive>();
  EXPECT_FLOAT_EQ(statistic_->TotalGameTime(), 60);
}

TEST_F(LevelTimeTest, SwitchingTheSavesOffMarksTheLevelStartAsNew) {
  // New is the default, so Continue is set first to make the change visible.
  statistic_->SetLevelStartType(LevelStartType::Continue);
  SetNewLevelStartTypeInStatistic marker(statistic_, signals_);
  marker.Initialize();
  signals_->Fire<Flow::SwitchOffSaves>();
  EXPECT_EQ(statistic_->GetLevelStartType(), LevelStartType::New);
}

}  // namespace
}  // namespace Game
