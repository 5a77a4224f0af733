/*
 * Drives a SignalBus through a fixture that declares two signals and gathers what the handlers do
 * in `calls`, so order, repetition and absence of calls show up in one list comparison. A handler
 * stays subscribed as long as its Subscription lives, so the tests hold these in named locals, and
 * they end before the fixture's bus does. The cases cover changes and nested fires made from
 * inside handlers, ended owners, throwing handlers, and the warning for a signal nobody receives.
 */
#include "engine/signals/SignalBus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct LevelStarted {
  int level = 0;
};
struct LevelEnded {};
// The fixture leaves this one out, so using it must raise SignalError.
struct Undeclared {};

class SignalBusTest : public ::testing::Test {
 protected:
  SignalBusTest() {
    bus.DeclareSignal<LevelStarted>();
    bus.DeclareSignal<LevelEnded>();
  }

  // A subscriber that records "<name>:<level>".
  Subscription Record(const std::string& name) {
    // The caller must keep the returned Subscription, since dropping it unsubscribes at once.
    // `name` is captured by value because the handler runs after Record has returned.
    return bus.Subscribe<LevelStarted>([this, name](const LevelStarted& signal) {
      calls.push_back(name + ":" + std::to_string(signal.level));
    });
  }

  SignalBus bus;
  std::vector<std::string> calls;
};

TEST_F(SignalBusTest, SubscribersRunInSubscriptionOrderUntilTheirSubscriptionEnds) {
  Subscription first = Record("first");
  Subscription second = Record("second");
  Subscription noArguments = bus.Subscribe<LevelStarted>([this] { calls.push_back("bare"); });
  bus.Fire(LevelStarted{3});
  bus.DeclareSignal<LevelStarted>();  // declaring again keeps the subscribers
  {
    // The move leaves `second` with no id, so it is `moved` that unsubscribes, at the end of this
    // block.
    Subscription moved = std::move(second);
    EXPECT_FALSE(second.IsActive());
    bus.Fire(LevelStarted{4});
  }
  first.Reset();
  bus.Fire<LevelStarted>();
  EXPECT_THAT(calls, ElementsAre("first:3", "second:3", "bare", "first:4", "second:4", "bare", "bare"));
}

TEST_F(SignalBusTest, ChangesDuringAFireFollowTheOrderRules) {
  // Declared ahead of the handler that captures them by reference, and assigned once that handler
  // is subscribed.
  Subscription self;
  Subscription later;
  std::optional<Subscription> added;
  Subscription first = bus.Subscribe<LevelStarted>([&](const LevelStarted& signal) {
    calls.push_back("first:" + std::to_string(signal.level));
    self.Reset();
    later.Reset();
    // The entry is appended after the running fire took its count, hence no "added:1". The check
    // keeps the second fire from subscribing it again.
    if (!added) added = Record("added");
  });
  self = bus.Subscribe<LevelStarted>([&] {
    calls.push_back("self");
    self.Reset();
  });
  later = Record("later");
  // The first handler removes `self` and `later` before their turn, and adds one that waits for the next
  // fire.
  bus.Fire(LevelStarted{1});
  bus.Fire(LevelStarted{2});
  EXPECT_THAT(calls, ElementsAre("first:1", "first:2", "added:2"));

  // A handler that unsubscribes itself in its own call is not called again.
  calls.clear();
  // Without this the first handler would reset the new `self` before its turn. `added` is still
  // subscribed and older than the new `self`, so "added:3" comes before "self".
  first.Reset();
  self = bus.Subscribe<LevelStarted>([&] {
    calls.push_back("self");
    self.Reset();
  });
  bus.Fire(LevelStarted{3});
  bus.Fire(LevelStarted{4});
  EXPECT_THAT(calls, ElementsAre("added:3", "self", "added:4"));
}

TEST_F(SignalBusTest, HandlersMayFireAgain) {
  Subscription outer = bus.Subscribe<LevelStarted>([&](const LevelStarted& signal) {
    calls.push_back("outer:" + std::to_string(signal.level));
    // A nested fire runs to its end before the outer one goes on. Level 1 records "outer:1", then
    // the level 2 fire records "outer:2", "ended" and "inner:2", and only then does the level 1
    // fire add its own "ended" and "inner:1".
    if (signal.level < 2) bus.Fire(LevelStarted{signal.level + 1});
    bus.Fire<LevelEnded>();
  });
  Subscription inner = Record("inner");
  Subscription ended = bus.Subscribe<LevelEnded>([&] { calls.push_back("ended"); });
  bus.Fire(LevelStarted{1});
  EXPECT_THAT(calls, ElementsAre("outer:1", "outer:2", "ended", "inner:2", "ended", "inner:1"));
}

TEST_F(SignalBusTest, UndeclaredSignalsAreErrorsNamingTheType) {
  // The unary plus turns each lambda into a plain function pointer, as the list needs one common
  // element type.
  for (auto use : {+[](SignalBus& bus) { bus.Fire<Undeclared>(); },
                   +[](SignalBus& bus) { Subscription unused = bus.Subscribe<Undeclared>([] {}); }}) {
    try {
      use(bus);
      ADD_FAILURE() << "no SignalError";
    } catch (const SignalError& error) {
      EXPECT_THAT(error.what(), HasSubstr("Signal engine::(anonymous namespace)::Undeclared was "));
      EXPECT_THAT(error.what(), HasSubstr("but never declared"));
    }
  }
}

TEST_F(SignalBusTest, SubscriberOfAnEndedOwnerIsSkippedAndDropped) {
  auto owner = std::make_unique<Lifetime>();
  Subscription owned = bus.Subscribe<LevelStarted>([&] { calls.push_back("owned"); }, owner->Token());
  Subscription plain = Record("plain");
  bus.Fire(LevelStarted{1});
  // The Subscription itself is untouched here. The next fire sees the dead token, skips the
  // handler and drops its entry, so the later unsubscribe of `owned` finds no such id and does
  // nothing.
  owner.reset();
  bus.Fire(LevelStarted{2});
  EXPECT_THAT(calls, ElementsAre("owned", "plain:1", "plain:2"));
}

TEST_F(SignalBusTest, AThrowingSubscriberDoesNotSilenceTheOthersAndReachesTheFirer) {
  std::vector<std::string> logged;
  ScopedLogListener listener([&](const LogEntry& entry) { logged.push_back(entry.message); });
  Subscription first = bus.Subscribe<LevelStarted>([] { throw std::runtime_error("first broke"); });
  Subscription second = Record("second");
  Subscription third = bus.Subscribe<LevelStarted>([] { throw std::runtime_error("third broke"); });
  try {
    bus.Fire(LevelStarted{1});
    ADD_FAILURE() << "the failure did not reach the firer";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "first broke");
  }
  EXPECT_THAT(calls, ElementsAre("second:1"));
  // The first failure goes to the catch above, so just the third handler's is logged: one entry
  // naming the signal, then one with the message.
  EXPECT_THAT(logged, ElementsAre(HasSubstr("LevelStarted"), "third broke"));
}

TEST_F(SignalBusTest, FiringWithoutSubscribersWarnsUnlessTheyAreOptional) {
  std::vector<std::string> logged;
  ScopedLogListener listener([&](const LogEntry& entry) { logged.push_back(entry.message); });
  // Declaring again reaches the options of the signal the fixture has already declared.
  bus.DeclareSignal<LevelEnded>().OptionalSubscriber();
  bus.Fire<LevelEnded>();
  EXPECT_THAT(logged, IsEmpty());
  bus.Fire<LevelStarted>();
  EXPECT_THAT(logged,
              ElementsAre("Signal engine::(anonymous namespace)::LevelStarted fired with no subscribers"));
}

TEST_F(SignalBusTest, SubscriptionsMayOutliveTheBus) {
  auto shortLived = std::make_unique<SignalBus>();
  shortLived->DeclareSignal<LevelEnded>();
  Subscription subscription = shortLived->Subscribe<LevelEnded>([] {});
  EXPECT_TRUE(subscription.IsActive());
  shortLived.reset();
  EXPECT_FALSE(subscription.IsActive());
  // The channel is gone, so this only clears the handle.
  subscription.Reset();
}

}  // namespace
}  // namespace engine
