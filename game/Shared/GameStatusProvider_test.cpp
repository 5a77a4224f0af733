/*
 * Checks the status values, the mode texts, the status provider and the logging of the input
 * signals. The provider tests share a fixture whose signal subscriber records the state it reads
 * back from the provider, which shows what is already held when the signal fires. Listeners count
 * their runs in one object bound in the container, so a total over several listeners can be read
 * from outside.
 */
#include "game/Shared/GameStatusProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/async/testing/LogCapture.h"
#include "game/Shared/ChangeStatusCommand.h"
#include "game/Shared/GameMode.h"
#include "game/Shared/ShellSignals.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

TEST(GameStatusTest, FinalAndPreFinalStatesOverEveryState) {
  // One row for each declared state; a state added to the enum needs its row added here by hand.
  const struct {
    GameState state;
    bool final;
    bool preFinal;
  } cases[] = {{GameState::Initial, false, false},         {GameState::AtHomeScreen, false, false},
               {GameState::LevelStarted, false, false},    {GameState::TutorialStarted, false, false},
               {GameState::LevelCompleted, true, false},   {GameState::LevelFailed, true, false},
               {GameState::LevelFailing, false, true},     {GameState::LevelCompleting, false, true},
               {GameState::ReviveOffered, true, false}};
  for (const auto& c : cases) {
    const GameStatus status{c.state};
    EXPECT_EQ(status.IsFinalState(), c.final) << engine::EnumToName(c.state);
    EXPECT_EQ(status.IsPreFinalState(), c.preFinal) << engine::EnumToName(c.state);
  }
  // The whole value counts, not single bits.
  EXPECT_FALSE(GameStatus{GameState::LevelCompleted | GameState::LevelStarted}.IsFinalState());
}

TEST(GameModeTest, TextsOfTheModes) {
  EXPECT_EQ(ToString(GameMode::Sort), "Sort");
  EXPECT_EQ(GameModeToStringConverter::ToStringRep(GameMode::Mordane), "mordane");
  EXPECT_EQ(GameModeToStringConverter::ToStringRep(GameMode::Sort), "sort");
  EXPECT_EQ(GameModeToStringConverter::ToStringRep(GameMode::Undefined), "[unknown]");
  // The enum has a fixed underlying type, so 7 is a valid value without a name; it takes the
  // default branch just as Undefined does.
  EXPECT_EQ(GameModeToStringConverter::ToStringRep(static_cast<GameMode>(7)), "[unknown]");
}

// A listener that counts its runs; its dependency comes from the container.
class CountingAction final : public GameStateChangedAction {
 public:
  struct Counter {
    int runs = 0;
  };
  explicit CountingAction(GameState to) : to_(to) {}
  // The counter is null until this runs, and Do dereferences it, so a listener has to be
  // registered through the provider before a status change can reach it.
  void Inject(std::shared_ptr<Counter> counter) { counter_ = std::move(counter); }
  GameState To() const override { return to_; }
  void Do() override {
    // Counted before the throw, so a failing run is included in the total.
    ++counter_->runs;
    if (fail) throw std::runtime_error("listener broke");
  }
  bool fail = false;

 private:
  GameState to_;
  std::shared_ptr<Counter> counter_;
};

class GameStatusProviderTest : public ::testing::Test {
 protected:
  GameStatusProviderTest() {
    signals_->DeclareSignal<GameStatusChanged>();
    // A single instance: the counter injected into each listener is the one Runs resolves.
    container_.Bind<CountingAction::Counter>().AsSingle();
    // Reads the provider and not the signal, so an entry in seen_ proves that the status was
    // replaced before the signal went out.
    subscription_ = signals_->Subscribe<GameStatusChanged>([this] { seen_.push_back(provider_->CurrentStatus()->State); });
  }
  int Runs() { return container_.Resolve<CountingAction::Counter>()->runs; }

  // Declared above the provider, which keeps a reference to it: members are destroyed in reverse
  // order, so the container goes last.
  engine::DiContainer container_;
  std::shared_ptr<engine::SignalBus> signals_ = std::make_shared<engine::SignalBus>();
  std::shared_ptr<GameStatusProvider> provider_ = std::make_shared<GameStatusProvider>(container_, signals_);
  std::vector<GameState> seen_;
  engine::Subscription subscription_;
};

TEST_F(GameStatusProviderTest, ChangesReplaceTheStatusLogAndFireInOrder) {
  EXPECT_EQ(provider_->CurrentStatus()->State, GameState::Initial);
  // Keeps the first status object across two changes, to show that an update makes a new object
  // and leaves the old one untouched.
  const auto kept = provider_->CurrentStatus();
  engine::testing::LogCapture log(engine::LogLevel::Info);
  provider_->UpdateStatusTo(GameStatus{GameState::LevelStarted});
  provider_->UpdateStatusTo(GameStatus{GameState::ReviveOffered});
  EXPECT_EQ(kept->State, GameState::Initial);
  EXPECT_EQ(provider_->CurrentStatus()->State, GameState::ReviveOffered);
  EXPECT_THAT(seen_, ElementsAre(GameState::LevelStarted, GameState::ReviveOffered));
  EXPECT_THAT(log.Lines(), Contains("Game Status changed to <color=blue>LevelStarted</color>"));
}

TEST_F(GameStatusProviderTest, ListenersRunWhenTheNewStateIsInTheirMask) {
  // The mask is 16 | 32 = 48. LevelStarted is 4 and 4 & 48 is 0, so it does not run; 16 and 32
  // each overlap, which gives the two runs.
  provider_->RegisterListener(std::make_shared<CountingAction>(GameState::LevelCompleted | GameState::LevelFailed));
  provider_->UpdateStatusTo(GameStatus{GameState::LevelStarted});
  EXPECT_EQ(Runs(), 0);
  provider_->UpdateStatusTo(GameStatus{GameState::LevelCompleted});
  provider_->UpdateStatusTo(GameStatus{GameState::LevelFailed});
  EXPECT_EQ(Runs(), 2);
}

TEST_F(GameStatusProviderTest, AFailingListenerEndsTheRoundAfterTheStatusIsHeldAndAnnounced) {
  auto failing = std::make_shared<CountingAction>(GameState::LevelStarted);
  failing->fail = true;
  provider_->RegisterListener(failing);
  provider_->RegisterListener(std::make_shared<CountingAction>(GameState::LevelStarted));
  EXPECT_THROW(provider_->UpdateStatusTo(GameStatus{GameState::LevelStarted}), std::runtime_error);
  // The failing listener counted itself; a total of 2 would mean that the second one ran after the
  // throw.
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(provider_->CurrentStatus()->State, GameState::LevelStarted);
  EXPECT_THAT(seen_, ElementsAre(GameState::LevelStarted));
}

template <class Command>
GameState StateSetBy(const std::shared_ptr<GameStatusProvider>& provider) {
  Command command;
  command.Inject(provider);
  engine::Task<void> run = command.Execute();
  // EXPECT and not ASSERT, because a fatal assertion returns without a value and this function
  // returns a state.
  EXPECT_TRUE(run.IsDone());  // completes at once
  return provider->CurrentStatus()->State;
}

TEST_F(GameStatusProviderTest, StatusCommandsSetTheirStatesAndCompleteAtOnce) {
  EXPECT_EQ(StateSetBy<LevelStartedStatus>(provider_), GameState::LevelStarted);
  EXPECT_EQ(StateSetBy<LevelFailedStatus>(provider_), GameState::LevelFailed);
  EXPECT_EQ(StateSetBy<LevelFailingStatus>(provider_), GameState::LevelFailing);
  EXPECT_EQ(StateSetBy<LevelCompletingStatus>(provider_), GameState::LevelCompleting);
  EXPECT_EQ(StateSetBy<LevelCompletedStatus>(provider_), GameState::LevelCompleted);
  EXPECT_EQ(StateSetBy<LevelReviveStatus>(provider_), GameState::ReviveOffered);
  // Six commands on one provider give six signals, so no command changes the status twice on its
  // way.
  EXPECT_EQ(seen_.size(), 6u);
}

TEST(ShellSignalsTest, MakingAnInputBlockOrResumeIsLogged) {
  engine::testing::LogCapture log(engine::LogLevel::Info);
  const BlockInput block;
  const ResumeInput resume;
  // A log call in copying would add a third line and break the exact match below.
  const BlockInput copy = block;  // only a new signal is logged
  (void)copy;
  (void)resume;
  EXPECT_THAT(log.Lines(), ElementsAre("Block Input", "Resume Input"));
}

}  // namespace
}  // namespace Game
