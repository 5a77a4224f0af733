/*
 * Runs the wallet debug view inside a test application with the packaged templates and a real
 * Wallet. The installer binds the wallet and the money factory, the fixture records transactions
 * fired on the shared signal bus, and NewView places the view on a page and lets it start. The
 * tests then drive the lines through their field, Add and Retrieve, and check the preferences, the
 * labels and the wallet's balance. The installer type given to the fixture decides whether there
 * are one or two currencies.
 */
#include "framework/Shared/Wallet/Debug/WalletDebug.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "framework/Scripts/Modules/ModuleInstaller.h"
#include "framework/Shared/Ui/testing/PackagedFiles.h"
#include "framework/Shared/Wallet/StrangeAccountFactory.h"
#include "framework/Shared/Wallet/Wallet.h"
#include "framework/Shared/Wallet/testing/TestWallet.h"
#include "framework/debugpanel/testing/DebugPanelTestApp.h"

namespace Corvath::Wallet {
namespace {

using Core::Modules::AutoInstalledModuleAttribute;
using ::testing::ElementsAre;

// A wallet with the first-run 100 coins over the application's signal bus; its money factory registers the
// test coin, and the test gem too when WithGems.
class TestWalletInstaller : public Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override {
    auto signals = Container().Resolve<engine::SignalBus>();
    // Declared ahead of the wallet that is built over this bus and of the subscriptions made by
    // the fixture and the view.
    signals->DeclareSignal<TransactionCompleted>();
    signals->DeclareSignal<UpdateCoins>();
    auto money = std::make_shared<Currencies::MoneyFactory>();
    money->Register<testing::TestCoin>();
    if (WithGems()) money->Register<testing::TestGem>();
    auto wallet = std::make_shared<Wallet>(testing::DetachedServices(std::make_shared<testing::CountingScheduler>()),
                                           std::make_shared<StrangeAccountFactory>(signals, money),
                                           testing::DefaultConfig(), money);
    wallet->Initialize();
    wallet->PrepareInitial();
    // The same instance serves the view and TheWallet(), so the tests see what a line did to the
    // balance.
    Container().Bind<IWallet>().FromInstance(std::shared_ptr<IWallet>(wallet));
    Container().Bind<Currencies::MoneyFactory>().FromInstance(money);
  }
  std::string Name() const override { return "Test.Wallet"; }

 protected:
  // Asked during InstallBindings and not in a constructor, so the derived installer's override is
  // the one that answers.
  virtual bool WithGems() const { return false; }
};

class TestTwoCurrencyWalletInstaller final : public TestWalletInstaller {
 protected:
  bool WithGems() const override { return true; }
};

Core::testing::TestApp::ResourceFiles WalletFiles() {
  // The second template is the one the view instantiates for each currency.
  return Ui::testing::PackagedFiles({"DebugPanel/WalletDebugComponent", "UI/DebugPanel/CurrencyDebugLine"});
}

template <class TInstaller>
class WalletDebugTestBase : public ::testing::Test {
 protected:
  WalletDebugTestBase()
      : app_(WalletFiles(), {AutoInstalledModuleAttribute::Of<TInstaller>(90201)}) {
    // Recording starts after the application is up, so seen_ holds what the test itself sets off
    // and not the wallet's first setup.
    signals_ = app_.Container().template Resolve<engine::SignalBus>();
    transactions_ =
        signals_->Subscribe<TransactionCompleted>([this](const TransactionCompleted& t) { seen_.push_back(t); });
  }

  // The wallet view on a page, between a header and a line.
  WalletDebug& NewView() {
    page_ = &engine::GameObject::Create("Content");
    engine::GameObject::Create("Header", &page_->GetTransform());
    auto& object =
        app_.App().Services().Templates.Instantiate("DebugPanel/WalletDebugComponent", &page_->GetTransform());
    engine::GameObject::Create("Line", &page_->GetTransform());
    // The lines are created in the view's Start, so their own Start comes later still; the frames
    // leave room for both.
    app_.Frames(2);
    return *object.template GetComponent<WalletDebug>();
  }
  IWallet& TheWallet() { return *app_.Container().template Resolve<IWallet>(); }
  static std::string Counter(const CurrencyDebugLine& line) { return line.currencyIndicator->counter->GetText(); }

  DebugPanel::testing::DebugPanelTestApp app_;
  std::shared_ptr<engine::SignalBus> signals_;
  engine::Subscription transactions_;
  std::vector<TransactionCompleted> seen_;
  engine::GameObject* page_ = nullptr;
};

using WalletDebugTest = WalletDebugTestBase<TestWalletInstaller>;
using WalletDebugWithTwoCurrenciesTest = WalletDebugTestBase<TestTwoCurrencyWalletInstaller>;

// Takes one line through typed input below, inside and above its range, then follows the balance:
// 100 + 900 = 1000, + 4100 = 5100, - 900 = 4200.
TEST_F(WalletDebugTest, ALineStartsOn5000WrittenAtOnceAndKeepsTypedAmountsOf0OrMore) {
  WalletDebug& view = NewView();
  ASSERT_EQ(view.Lines().size(), 1u);
  CurrencyDebugLine& line = *view.Lines().front();
  // The fallback -1 would come back if the key were missing, so this proves that the line stored
  // its default.
  EXPECT_EQ(engine::Preferences::Current().GetInt("DebugCurrencyCoin", -1), 5000);
  EXPECT_EQ(line.field->GetText(), "5000");
  EXPECT_EQ(Counter(line), "Coin : 100");

  line.field->OnEndEdit().Invoke("-10");
  EXPECT_EQ(engine::Preferences::Current().GetInt("DebugCurrencyCoin", -1), 0);
  EXPECT_EQ(line.field->GetText(), "0");

  // Adding 0 adds nothing but still completes a transaction, which the balance shows.
  line.Add();
  ASSERT_EQ(seen_.size(), 1u);
  EXPECT_EQ(seen_.front().Transaction.Info, "DebugCurrencyCoin");
  EXPECT_EQ(TheWallet().GetAmountOf(testing::TestCoin::Instance()).Value(), 100);

  // Beyond the 32-bit range the field goes back to the last amount.
  line.field->OnEndEdit().Invoke("3000000000");
  EXPECT_EQ(line.Amount(), 0);
  EXPECT_EQ(line.field->GetText(), "0");

  line.field->OnEndEdit().Invoke("900");
  line.Add();
  EXPECT_EQ(Counter(line), "Coin : 1.00k");
  line.field->OnEndEdit().Invoke("4100");
  line.Add();
  EXPECT_EQ(Counter(line), "Coin : 5.10k");
  line.field->OnEndEdit().Invoke("900");
  line.Retrieve();
  EXPECT_EQ(Counter(line), "Coin : 4.20k");
  line.field->OnEndEdit().Invoke("999999");
  line.Retrieve();  // more than the balance: refused, nothing shown
  EXPECT_EQ(Counter(line), "Coin : 4.20k");
  // The label shows a shortened number, so the exact balance is checked as well.
  EXPECT_EQ(TheWallet().GetAmountOf(testing::TestCoin::Instance()).Value(), 4200);
}

// The page starts as Header, Wallet, Line, Next. The view at index 1 takes indexes 2 and 0 with
// it, which leaves Next and shows that the removal stops at the direct neighbours.
TEST_F(WalletDebugTest, WithoutCurrenciesTheViewLeavesWithItsHeaderAndLine) {
  engine::GameObject& page = engine::GameObject::Create("Content");
  engine::GameObject::Create("Header", &page.GetTransform());
  engine::GameObject::Create("Wallet", &page.GetTransform()).AddComponent<WalletDebug>();  // no money factory
  engine::GameObject::Create("Line", &page.GetTransform());
  engine::GameObject::Create("Next", &page.GetTransform());
  app_.Frames(2);
  ASSERT_EQ(page.GetTransform().Children().size(), 1u);
  EXPECT_EQ(page.GetTransform().Children().front()->GetGameObject().Name(), "Next");
}

TEST_F(WalletDebugWithTwoCurrenciesTest, EachCurrencyHasALineAndAnIndicatorThatIgnoresTheOther) {
  WalletDebug& view = NewView();
  ASSERT_EQ(view.Lines().size(), 2u);
  EXPECT_EQ(view.Lines()[0]->Key(), "DebugCurrencyCoin");
  EXPECT_EQ(view.Lines()[1]->Key(), "DebugCurrencyGem");
  const auto* rect = dynamic_cast<engine::RectTransform*>(&view.GetTransform());
  const auto* lineRect = dynamic_cast<engine::RectTransform*>(&view.Lines()[0]->GetTransform());
  // Holds when the template's own height is 0, since the view adds one line height per line to
  // what it has.
  EXPECT_EQ(rect->SizeDelta().y, 2 * lineRect->SizeDelta().y);

  // Adds the default 5000 to a gem balance of 0. Both indicators get the signal, and the coin's
  // drops it because of its type.
  view.Lines()[1]->Add();
  EXPECT_EQ(Counter(*view.Lines()[0]), "Coin : 100");
  EXPECT_EQ(Counter(*view.Lines()[1]), "Gem : 5.00k");
}

}  // namespace
}  // namespace Corvath::Wallet
