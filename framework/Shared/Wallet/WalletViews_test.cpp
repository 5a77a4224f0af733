/*
 * Runs the wallet's indicators against a real wallet on a test engine stepped frame by frame. The
 * fixture loads the first-run balance; a test then changes the wallet, advances time and reads the
 * label or the counter's value. The indicator must follow the signals the wallet's accounts fire,
 * and the price label must follow the balance. Separate tests without the fixture cover number
 * formatting, template properties and the icon set.
 */
#include <optional>

#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/templates/TemplateInstantiator.h"
#include "engine/ui/RectTransform.h"
#include "framework/Shared/Ui/Icons.h"
#include "framework/Shared/Wallet/CurrencyIndicator.h"
#include "framework/Shared/Wallet/PriceIndicator.h"
#include "framework/Shared/Wallet/WalletIcons.h"
#include "framework/Shared/Wallet/WalletViewTypes.h"
#include "framework/Shared/Wallet/testing/TestWallet.h"

namespace Corvath::Wallet {
namespace {

using testing::TestCoin;
using testing::TestGem;

// A wallet holding the first-run 100 coins, on an engine whose frames are a quarter second.
class WalletViewsTest : public ::testing::Test {
 protected:
  // PrepareInitial applies the configured defaults, so each test begins with 100 coins and with
  // saving switched on.
  WalletViewsTest() {
    wallet_->Initialize();
    wallet_->PrepareInitial();
    engine_.Frame();
  }
  Currencies::Money Coins(double amount) const { return parts_.money->Create<TestCoin>(amount); }

  // An indicator counting over one second, linearly.
  CurrencyIndicator& NewIndicator() {
    engine::GameObject& object = engine::RectTransform::CreateObject("Coins");
    // The label goes on the same object as the indicator, which has no counter set here and so
    // uses this Text.
    label_ = &object.AddComponent<engine::Text>();
    CurrencyIndicator& indicator = object.AddComponent<CurrencyIndicator>();
    // Injected before the frame below, so that the indicator has its services when it first runs
    // and shows the balance.
    indicator.Inject(parts_.signals, wallet_, parts_.money);
    engine_.Frame();
    return indicator;
  }

  // Four of these frames make one second, the full length of a count.
  engine::testing::TestEngine engine_{0.25};
  testing::WalletParts parts_;
  // The initializer uses parts_, so parts_ must stay declared above it.
  std::shared_ptr<Wallet> wallet_ =
      parts_.Make(testing::DetachedServices(std::make_shared<testing::CountingScheduler>()));
  engine::Text* label_ = nullptr;
};

// Half a second in, the value must lie strictly between the old and the new balance; after a full
// second it must equal 100 + 123456789.125 = 123456889.125. The comparison is exact on purpose,
// since a counter that interpolates in float would miss the fraction.
TEST_F(WalletViewsTest, TheCounterCountsToTheNewBalanceAndEndsOnItExactly) {
  CurrencyIndicator& indicator = NewIndicator();
  EXPECT_EQ(label_->GetText(), "100");  // the balance at once, without counting

  // Far beyond a float's precision: the counter still ends on the very balance.
  wallet_->Add(Coins(123456789.125), "IapPurchase");
  engine_.Frames(2);
  EXPECT_GT(indicator.Value(), 100);
  EXPECT_LT(indicator.Value(), 123456889.125);
  engine_.Frames(2);
  EXPECT_EQ(indicator.Value(), 123456889.125);
  EXPECT_EQ(label_->GetText(), "123.46M");

  // The frame after Destroy lets the removal take effect; the add that follows would reach a dead
  // component if its subscription had survived.
  engine::Destroy(indicator.GetGameObject());
  engine_.Frame();
  wallet_->Add(Coins(1), "after");  // nobody listens any more
  engine_.Frames(4);
}

// Coins spent move the counter from 100 to 60. The gems are another currency and the 1440 coins
// carry the roulette reason text, so the counter stays at 60 although the wallet already holds
// 1500. Only UpdateCoins brings it to the balance, shown as "1.50k".
TEST_F(WalletViewsTest, TheCounterFollowsSpendsAndLeavesOtherCurrenciesAndTheRouletteGiftToUpdateCoins) {
  CurrencyIndicator& indicator = NewIndicator();
  ASSERT_TRUE(wallet_->TrySpend(Coins(40), "Shop, Sort:3"));
  engine_.Seconds(1);
  EXPECT_EQ(label_->GetText(), "60");

  wallet_->Add(parts_.money->Create<TestGem>(500), "Gems");
  wallet_->Add(Coins(1440), "coinsRouletteGIFT");
  engine_.Seconds(1);
  EXPECT_EQ(indicator.Value(), 60);

  parts_.signals->Fire(UpdateCoins{});
  engine_.Seconds(1);
  EXPECT_EQ(label_->GetText(), "1.50k");
}

// The first add heads for 200 and is interrupted halfway. The second must carry on from the number
// on screen toward 300, with no step back and no jump to the end, and must still finish on the
// full balance.
TEST_F(WalletViewsTest, ANewTransactionDuringACountStartsFromTheValueShown) {
  CurrencyIndicator& indicator = NewIndicator();
  wallet_->Add(Coins(100), "a");
  engine_.Frames(2);
  const double shown = indicator.Value();
  ASSERT_GT(shown, 100);
  ASSERT_LT(shown, 200);

  wallet_->Add(Coins(100), "b");
  engine_.Frame();
  EXPECT_GT(indicator.Value(), shown);
  EXPECT_LT(indicator.Value(), 300);
  engine_.Seconds(1);
  EXPECT_EQ(indicator.Value(), 300);
}

// The cases pin down that small values lose their fraction instead of being rounded: 999.7 gives
// "999", not "1000", and -20.5 gives "-20". From a thousand on, two decimals and a suffix are
// used.
TEST(CurrencyIndicatorTextTest, ShowsTheShortFormOfTheValue) {
  engine::testing::TestEngine engine;
  engine::GameObject& object = engine::RectTransform::CreateObject("Coins");
  engine::Text& label = object.AddComponent<engine::Text>();
  CurrencyIndicator& indicator = object.AddComponent<CurrencyIndicator>();
  const struct {
    double value;
    const char* text;
  } cases[] = {{999.7, "999"}, {1500, "1.50k"}, {-20.5, "-20"}};
  for (const auto& [value, text] : cases) {
    indicator.UpdateValue(value);
    EXPECT_EQ(label.GetText(), text) << value;
  }
}

// Stands in for a priced component. Price() dereferences the optional without a check, so a test
// must set the price before the first frame runs.
class PricedItem final : public engine::Component, public Currencies::IHasPrice {
 public:
  Currencies::Money Price() const override { return *price; }
  std::optional<Currencies::Money> price;
};

TEST_F(WalletViewsTest, ThePriceIsGreenWhileTheWalletCoversIt) {
  engine::GameObject& object = engine::RectTransform::CreateObject("Price");
  engine::Text& label = object.AddComponent<engine::Text>();
  // All three components sit on one object because the indicator looks for both the price and the
  // label there.
  object.AddComponent<PricedItem>().price = Coins(1500);
  object.AddComponent<PriceIndicator>().Inject(wallet_);
  engine_.Frame();
  EXPECT_EQ(label.GetText(), "1.50k$");
  EXPECT_EQ(label.GetColor(), (engine::Color{1, 0, 0, 1}));

  // 100 + 1400 is exactly the price of 1500, which is enough to turn the label green because the
  // wallet compares with >=.
  wallet_->Add(Coins(1400), "IapPurchase");
  engine_.Frame();
  EXPECT_EQ(label.GetColor(), (engine::Color{0, 1, 0, 1}));
}

// Builds a small tree from JSON and checks that each property lands in its field. "Label" is
// resolved as a path from the object holding the indicator, so the counter must be the Text of the
// child.
TEST(WalletViewTypesTest, TemplatesSetTheIndicatorsFields) {
  engine::testing::TestEngine engine;
  engine::ComponentRegistry registry;
  // The child in the template uses this type, so the registry needs it besides the wallet's own.
  registry.Register<engine::Text>("Text");
  WalletViewTypes::Register(registry);
  const nlohmann::json tree = nlohmann::json::parse(R"({
    "name": "Hud",
    "components": [{"type": "CurrencyIndicator", "currencyName": "Gem", "counter": "Label", "duration": 0.5,
                    "ease": "OutQuad"}],
    "children": [{"name": "Label", "components": [{"type": "Text"}]}]})");
  engine::GameObject& hud = engine::TemplateInstantiator(registry).Instantiate(tree, nullptr, "UI/Hud");
  const auto* indicator = hud.GetComponent<CurrencyIndicator>();
  ASSERT_NE(indicator, nullptr);
  EXPECT_EQ(indicator->currencyName, "Gem");
  EXPECT_EQ(indicator->counter.Get(), hud.GetTransform().Find("Label")->GetGameObject().GetComponent<engine::Text>());
  EXPECT_EQ(indicator->duration, 0.5f);
  EXPECT_EQ(indicator->ease, engine::Ease::OutQuad);

  // Only the ease differs from the tree that just worked, so the error can come from nothing else.
  nlohmann::json bad = tree;
  bad["components"][0]["ease"] = "Wobbly";
  EXPECT_THROW(engine::TemplateInstantiator(registry).Instantiate(bad, nullptr, "UI/Hud"), engine::TemplateError);
}

// Loads the packaged icon set, so the expected name depends on that asset: it must list the test
// coin as "circle" and hold no entry for the test gem, whose lookup has to throw.
TEST(WalletIconsTest, TheRegisteredIconSetGivesEachCurrencysIcon) {
  const engine::ResourceStore resources(engine::ResourceStore::PackagedRoot());
  Ui::Icons::Register<WalletIcons>(resources);
  const auto icons = Ui::Icons::Get<WalletIcons>();
  ASSERT_NE(icons, nullptr);
  EXPECT_EQ(icons->IconByType(TestCoin::Instance()), "circle");
  EXPECT_THROW((void)icons->IconByType(TestGem::Instance()), std::out_of_range);
  EXPECT_EQ(Ui::Icons::PathOf("Corvath::Wallet::WalletIcons"), "Ui/Icons/WalletIcons");
}

}  // namespace
}  // namespace Corvath::Wallet
