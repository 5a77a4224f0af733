/*
 * Checks that currencies are told apart by their registered instance, from the factory through
 * Money to MoneyBag. Small currencies defined here play the registered, the unregistered and the
 * clashing one, and each test builds its own factory, so registrations do not carry over between
 * tests.
 */
#include "framework/Currencies/MoneyFactory.h"

#include <gtest/gtest.h>

#include "framework/Currencies/MoneyBag.h"

namespace Corvath::Currencies {
namespace {

class Gem final : public CurrencyType<Gem> {
 public:
  std::string Name() const override { return "Gem"; }
};

class Star final : public CurrencyType<Star> {
 public:
  std::string Name() const override { return "Star"; }
};

// Another currency with a registered name, to show names are unique keys too.
class FakeGem final : public CurrencyType<FakeGem> {
 public:
  std::string Name() const override { return "Gem"; }
};

TEST(MoneyFactoryTest, HandsOutTheRegisteredSharedInstance) {
  MoneyFactory factory;
  factory.Register<Gem>();
  EXPECT_EQ(&factory.TypeOf("Gem"), &Gem::Instance());
  EXPECT_EQ(&factory.Create<Gem>(3).Type(), &Gem::Instance());
  EXPECT_EQ(factory.Create("Gem", 4).GetAmount(), Amount(4));
  EXPECT_EQ(factory.Create(Gem::Instance(), 5).GetAmount(), Amount(5));

  // Same type and same name as the registered currency, but a different address, which is what
  // Create compares.
  const Gem stranger;
  EXPECT_THROW((void)factory.Create(stranger, 1), std::invalid_argument);
  EXPECT_THROW(factory.Register<Gem>(), std::invalid_argument);
  // FakeGem is a new type, so the type check passes and the taken name "Gem" alone causes the
  // refusal.
  EXPECT_THROW(factory.Register<FakeGem>(), std::invalid_argument);
}

TEST(MoneyFactoryTest, UnknownCurrencyNamesTheRegisteredOnes) {
  MoneyFactory factory;
  factory.Register<Gem>();
  try {
    (void)factory.TypeOf("gem");  // names are compared exactly
    // Reached only when TypeOf returns; without it the test would pass with no exception thrown.
    FAIL();
  } catch (const CurrencyNotFoundError& error) {
    EXPECT_STREQ(error.what(), "No such currency found. Try these: \"Gem\", or add new currency using Register method.");
  }
  // Star has a shared instance of its own, but this factory does not know the type, so both forms
  // fail at the type lookup, before any comparison of instances.
  EXPECT_THROW((void)factory.Create<Star>(1), CurrencyNotFoundError);
  EXPECT_THROW((void)factory.Create(Star::Instance(), 1), CurrencyNotFoundError);
}

TEST(MoneyFactoryTest, MoneyOfOneCurrencyAddsUpOthersRefuse) {
  MoneyFactory factory;
  factory.Register<Gem>();
  factory.Register<Star>();
  MoneyBag bag{factory.Create<Gem>(5)};
  // The 3 joins the 5 already in the bag, so Gem stays one entry of 8; Star then opens the second
  // entry.
  bag.Add(factory.Create<Gem>(3));
  bag.Add(factory.Create<Star>(1));
  ASSERT_EQ(bag.Entries().size(), 2u);
  EXPECT_TRUE(bag.Has<Gem>(8));
  EXPECT_FALSE(bag.Has<Gem>(9));
  // The bag looks only at its own entries, so asking for a currency the factory never registered
  // is no error.
  EXPECT_FALSE(bag.Has<UnknownCurrency>());
  EXPECT_THROW((void)factory.Create<Gem>(1).AddSame(factory.Create<Star>(1)), std::invalid_argument);
}

}  // namespace
}  // namespace Corvath::Currencies
