/*
 * Checks command sequences end to end through a real container and signal bus. Each sequence test
 * binds its commands, finishes the installation so that the wrappers subscribe, fires a signal and
 * compares the journal the commands wrote. Frames are advanced by hand, so the expectations can
 * tell what ran inside the firing from what ran later.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"
#include "engine/core/Failures.h"
#include "framework/Game/Flow/SignalWrapper.h"
#include "framework/Game/Flow/WaitFrameCommand.h"
#include "framework/Scripts/Context/testing/TestApp.h"
#include "framework/Scripts/Flow/BindSignalToCommand.h"
#include "framework/Scripts/Flow/BinderExtensions.h"
#include "framework/Scripts/Flow/Command.h"
#include "framework/Scripts/Flow/LockableCommand.h"

namespace Corvath::Commands {
namespace {

using Game::Flow::Commands::SignalWrapper;
using Game::Flow::Commands::WaitFrameCommand;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Go {
  int value = 0;
};
struct Other {};
struct Undeclared {};

// One static list shared by the commands and the tests; the fixture empties it so that entries
// from an earlier test don't leak in.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Commands that note their names.
#define MORDANE_JOURNAL_STEP(Name)          \
  class Name final : public Command {       \
   public:                                  \
    engine::Task<void> Execute() override { \
      Journal().push_back(#Name);           \
      co_return;                            \
    }                                       \
  };
MORDANE_JOURNAL_STEP(A)
MORDANE_JOURNAL_STEP(B)
MORDANE_JOURNAL_STEP(C)
MORDANE_JOURNAL_STEP(X)

class Cancels final : public Command {
 public:
  engine::Task<void> Execute() override {
    Journal().push_back("cancel");
    Cancel();
    co_return;
  }
};

class Fails final : public Command {
 public:
  engine::Task<void> Execute() override {
    Journal().push_back("fail");
    throw std::runtime_error("broken step");
    // Never reached, but it makes the body a coroutine, so the exception goes to the task's
    // promise and surfaces at the sequencer's await.
    co_return;
  }
};

// Receives its firing's signal and counts the command objects made.
class ReadsSignal final : public Command {
 public:
  using Inject = engine::Constructor<const Go&>;
  // Copies the number out, so the command keeps no reference to the signal.
  explicit ReadsSignal(const Go& signal) : value_(signal.value) {}
  engine::Task<void> Execute() override {
    Journal().push_back("signal " + std::to_string(value_));
    co_return;
  }

 private:
  int value_;
};

// Holds its sequence until the next Other is fired.
class HoldsUntilOther final : public LockableCommand {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> bus) { bus_ = std::move(bus); }

 protected:
  void Perform() override {
    Journal().push_back("hold");
    Lock();
    // Subscribing after Lock is enough because the lock flag is read only once Perform returns.
    // Inside the callback Unlock comes last: it resumes the run, which may drop its reference to
    // this command, so no member should be touched after it.
    subscription_ = bus_->Subscribe<Other>([this] {
      subscription_.Reset();
      Unlock();
    });
  }

 private:
  std::shared_ptr<engine::SignalBus> bus_;
  engine::Subscription subscription_;
};

// Releases before Execute gets to its wait, so the wait finds a task that is already complete.
class UnlocksItself final : public LockableCommand {
 protected:
  void Perform() override {
    Lock();
    Unlock();
  }
};

class SequencerTest : public ::testing::Test {
 protected:
  // The context has to be started before the bus can be resolved from its container. The failure
  // count is process-wide, so it is reset here and again in the destructor.
  SequencerTest() {
    Journal().clear();
    engine::Failures::ResetForTests();
    app_.Start();
    bus_ = app_.Container().Resolve<engine::SignalBus>();
    bus_->DeclareSignal<Go>();
    bus_->DeclareSignal<Other>().OptionalSubscriber();
  }
  ~SequencerTest() override { engine::Failures::ResetForTests(); }

  template <class S>
  BindSignalCommandToBinder<S> Bind() {
    return BindSignalToCommand<S>(app_.Container());
  }
  // Creates the bound wrappers, which subscribe at that moment; a signal fired earlier would start
  // no sequence.
  void FinishInstalling() { app_.Container().InitializeAll(); }

  Core::testing::TestApp app_;
  std::shared_ptr<engine::SignalBus> bus_;
};

// No frame is advanced here, so all three entries must have been written before Fire returned.
TEST_F(SequencerTest, SynchronousCommandsRunInsideTheFireCall) {
  Bind<Go>().To<A>().To<B>().To<C>();
  FinishInstalling();
  bus_->Fire<Go>();
  EXPECT_THAT(Journal(), ElementsAre("A", "B", "C"));
}

TEST_F(SequencerTest, WaitFrameCommandSplitsTheSequenceOverTwoFrames) {
  Bind<Go>().To<A>().To<WaitFrameCommand>().To<C>();
  FinishInstalling();
  bus_->Fire<Go>();
  EXPECT_THAT(Journal(), ElementsAre("A"));
  app_.Engine().Frame();
  EXPECT_THAT(Journal(), ElementsAre("A", "C"));
}

// Both runs are waiting at the same time when the frame advances. Each holds its own copy of its
// signal, so the commands made after the wait still read 1 and 2.
TEST_F(SequencerTest, EveryFiringMakesFreshCommandsThatMayReceiveTheSignal) {
  Bind<Go>().To<ReadsSignal>().To<WaitFrameCommand>().To<ReadsSignal>();
  FinishInstalling();
  bus_->Fire(Go{1});
  bus_->Fire(Go{2});
  app_.Engine().Frame();
  EXPECT_THAT(Journal(), ElementsAre("signal 1", "signal 2", "signal 1", "signal 2"));
}

TEST_F(SequencerTest, ACanceledCommandSkipsTheRestAndNamesItOnePerLine) {
  engine::testing::LogCapture warnings(engine::LogLevel::Warning);
  Bind<Go>().To<A>().To<Cancels>().To<B>().To<C>();
  // Here the canceling command is the last one, so nothing is skipped and the expected message has
  // an empty line where the names would be.
  Bind<Other>().To<Cancels>();
  FinishInstalling();
  bus_->Fire<Go>();
  bus_->Fire<Other>();
  EXPECT_THAT(Journal(), ElementsAre("A", "cancel", "cancel"));
  EXPECT_THAT(warnings.Lines(),
              ElementsAre("Command: Corvath::Commands::(anonymous namespace)::Cancels was canceled. Commands:\n"
                          "Corvath::Commands::(anonymous namespace)::B\n"
                          "Corvath::Commands::(anonymous namespace)::C\nwere skipped",
                          "Command: Corvath::Commands::(anonymous namespace)::Cancels was canceled. Commands:\n\nwere "
                          "skipped"));
}

TEST_F(SequencerTest, AFailingCommandEndsOnlyItsSequenceWithTwoLogLines) {
  engine::testing::LogCapture errors;
  Bind<Go>().To<A>().To<Fails>().To<B>();
  // A second sequence on the same signal: its C must still run after the first sequence has
  // failed, while B must not.
  Bind<Go>().To<C>();
  FinishInstalling();
  bus_->Fire<Go>();
  EXPECT_THAT(Journal(), ElementsAre("A", "fail", "C"));
  EXPECT_THAT(errors.Lines(), ElementsAre("Error occurred while processing command for signal: Corvath::Commands::"
                                          "(anonymous namespace)::Go. See next log for more details",
                                          "broken step"));
  // Two log lines, but only one failure counted: the first line merely names the signal.
  EXPECT_EQ(engine::Failures::UncaughtCount(), 1);
}

TEST_F(SequencerTest, FiringAnUndeclaredSignalFailsTheStep) {
  engine::testing::LogCapture errors;
  // The wrapper fires a signal the bus doesn't know, and that error counts as the step's own
  // failure: A has run, B is not reached.
  Bind<Go>().To<A>().To<SignalWrapper<Undeclared>>().To<B>();
  FinishInstalling();
  bus_->Fire<Go>();
  EXPECT_THAT(Journal(), ElementsAre("A"));
  ASSERT_EQ(errors.Lines().size(), 2u);
}

// The bus is asked whether the signal is declared when the wrapper is made, not when the sequence
// is bound. A declaration between Bind and FinishInstalling is therefore in time.
TEST_F(SequencerTest, ASequenceBoundWhenDeclaredFollowsASignalDeclaredLaterAndStaysIdleWithoutOne) {
  struct DeclaredLater {};
  Bind<DeclaredLater>().WhenDeclared().To<A>();
  Bind<Undeclared>().WhenDeclared().To<B>();
  bus_->DeclareSignal<DeclaredLater>();  // as a module installed after the binding one does
  FinishInstalling();
  bus_->Fire<DeclaredLater>();
  EXPECT_THAT(Journal(), ElementsAre("A"));
  EXPECT_FALSE(bus_->IsDeclared<Undeclared>());
}

// The first firing stops both sequences at their first wait. One frame later the first writes B
// while the second enters its second wait, so C needs another frame.
TEST_F(SequencerTest, SequencesOfOneSignalStartInBindingOrderAndInterleaveAtTheirWaits) {
  Bind<Go>().To<A>().To<WaitFrameCommand>().To<B>();
  Bind<Go>().To<X>().To<WaitFrameCommand>().To<WaitFrameCommand>().To<C>();
  FinishInstalling();
  bus_->Fire<Go>();
  EXPECT_THAT(Journal(), ElementsAre("A", "X"));
  app_.Engine().Frame();
  EXPECT_THAT(Journal(), ElementsAre("A", "X", "B"));
  app_.Engine().Frame();
  EXPECT_THAT(Journal(), ElementsAre("A", "X", "B", "C"));
}

TEST_F(SequencerTest, ALockedCommandHoldsItsSequenceUntilUnlocked) {
  Bind<Go>().To<A>().To<HoldsUntilOther>().To<B>();
  FinishInstalling();
  bus_->Fire<Go>();
  // Passing frames alone must not release the lock.
  app_.Engine().Frames(3);
  EXPECT_THAT(Journal(), ElementsAre("A", "hold"));
  bus_->Fire<Other>();  // the next command starts inside this firing
  EXPECT_THAT(Journal(), ElementsAre("A", "hold", "B"));
}

TEST_F(SequencerTest, UnlockingInsideTheBodyHoldsNothing) {
  Bind<Go>().To<UnlocksItself>().To<A>();
  FinishInstalling();
  bus_->Fire<Go>();
  EXPECT_THAT(Journal(), ElementsAre("A"));
}

// B runs inside the wrapper's step, nested in the firing of Go. The Other sequence then waits a
// frame, but the outer one doesn't wait for it, so C comes before X.
TEST_F(SequencerTest, SignalWrapperChainsIntoTheFiredSignalsSequence) {
  Bind<Go>().To<A>().To<SignalWrapper<Other>>().To<C>();
  Bind<Other>().To<B>().To<WaitFrameCommand>().To<X>();
  FinishInstalling();
  bus_->Fire<Go>();
  EXPECT_THAT(Journal(), ElementsAre("A", "B", "C"));
  app_.Engine().Frame();
  EXPECT_THAT(Journal(), ElementsAre("A", "B", "C", "X"));
  // One more frame shows that nothing is left waiting and no step runs twice.
  app_.Engine().Frame();
  EXPECT_THAT(Journal(), ElementsAre("A", "B", "C", "X"));
}

TEST_F(SequencerTest, ABinderWithoutCommandsBindsNothing) {
  // The binder is dropped without a To call, and it is the first To that creates the binding.
  Bind<Go>();
  FinishInstalling();
  EXPECT_FALSE(app_.Container().HasBinding<SignalCommandWrapper>());
}

struct ShopSettings {
  int coins = 0;
};

// Only the path is computed; no asset is loaded. The type's namespaces are cut off, and a given
// folder replaces the default "Settings" instead of being appended to it.
TEST_F(SequencerTest, SettingsAssetsLoadFromTheirFolderByTheTypesShortName) {
  EXPECT_EQ(BinderExtensions::SettingsAssetPath<ShopSettings>(), "Settings/ShopSettings");
  EXPECT_EQ(BinderExtensions::SettingsAssetPath<ShopSettings>("Settings/Shop"), "Settings/Shop/ShopSettings");
}

}  // namespace
}  // namespace Corvath::Commands
